#include "engine/level.hpp"

#include "engine/room.hpp"
#include "levels/door3/rotation_puzzle.hpp"

namespace door3 {
using namespace engine;

namespace {

constexpr Objects shards{1, 8};
constexpr int key = 9, fish = 10, tap_wheel = 11;
constexpr Flag cat_has_eaten = seen_c(2);

/// Nothing in this kitchen locks input while it plays.
Opening giving(Reward reward, Frame to = "end") {
    return {.to = std::move(to), .input = Input::free, .reward = std::move(reward)};
}

/// Cupboard N holds shard N.
Door cupboard(std::string symbol, int number) {
    return {.symbol = std::move(symbol), .number = number, .opening = giving(offers(number), "end1")};
}

/// The cat starts on its meal as soon as it is shown with one.
void attach_meal(Clip& meal, Room& room) {
    giving({.objects = {tap_wheel}, .flag = cat_has_eaten}).attach(meal, room, {cat_has_eaten}, [&meal] {
        meal.play();
    });
}

/// A game that was stopped during the ending resumes in the kitchen, with the key already spent.
void leave_if_unlocked(Room& room) {
    if (room.has(h(key))) room.gameMc().goto_and_stop("s2");
}

} // namespace

/// The Cottage Kitchen. The tiles give a fish, the cat a tap wheel and the tub the last shards of the plate.
Level level() {
    return {
        .totalObject = 11,
        .stack = shards,
        .drops =
            {
                {.view = "s1", .objects = shards, .target = "board1", .effect = Effect::stack},
                {.view = "s1", .objects = fish, .target = "cat"},
                {.view = "s1", .objects = tap_wheel, .target = "wash"},
                {.view = "s1", .objects = key, .target = "door", .effect = Effect::view, .subject = "s2"},
            },
        .hooks = {{.view = "s1", .run = leave_if_unlocked}},
        .clips =
            {
                // The dresser's two doors, the oven, and the cupboard under the sink.
                cupboard("Symbol2copy_52", 1),
                cupboard("Symbol2copy2_50", 2),
                cupboard("Symbol2copy3_48", 3),
                cupboard("Symbol2_46", 4),
                PickupHolder{.symbol = "Symbol64_65", .object = 5},
                PickupHolder{.symbol = "Symbol67_38", .object = 6},

                // The smoking cupboard in the chimney: each corner of its frame shows the tiles that belong there.
                Custom{.symbol = "Symbol15copy11_75",
                       .attach = RotationPuzzle{.solved = code_c(1),
                                                .opening = giving({.objects = {fish}, .flag = seen_c(1)})}},
                // The cat, whose second frame holds its meal.
                Reveal{.symbol = "hungry_cat", .done = h(fish), .opening = giving({}, 2)},
                Custom{.symbol = "xzdgzggzdzdgzdgzdg_68", .attach = attach_meal},
                // The wash tub drains.
                Reveal{.symbol = "Symbol1copy9_42", .done = h(tap_wheel), .opening = giving(offers(7, 8))},
                // The mended plate turns, and lets the key drop.
                Board{.symbol = "Symbol40_31", .opening = giving(offers(key))},
                Ending{.symbol = "Symbol4copy2_116"},
            },
    };
}

} // namespace door3
