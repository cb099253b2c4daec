// The Tomb.

#include "engine/room.hpp"
#include "levels/shared/tile_swap.hpp"

namespace door7_3 {
using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The slab gives way when the player first comes back from the mended tablet.
void raise_slab(Room& room) {
    if (room.has(seen_c(1)) && !room.has(seen_c(2))) room.gameMc()["door"].goto_and_play(2);
}

} // namespace

Level level() {
    const levels::SwapManner glowing{.pause = 101ms, .move = 300ms, .release = 301ms};
    // The mural, whose goal is the painter's sketch beside it. The sun disc lies behind it.
    const levels::TileSwap mural{
        .marks = levels::numbered_marks(30), .manner = glowing, .solved = code_c(1), .opening = {.reward = offers(1)}};
    // The scarab tablet, once its three fragments are in.
    const levels::TileSwap tablet{.marks = levels::numbered_marks(6),
                                  .manner = glowing,
                                  .solved = code_c(2),
                                  .opening = {.from = "end", .to = "end2", .reward = sets(seen_c(1))}};
    return {
        .totalObject = 5,
        .stack = {3, 5},
        .drops =
            {
                {.view = "s13", .objects = {3, 5}, .target = "board1", .effect = Effect::stack},
                {.view = "s1", .objects = 1, .target = "door", .frame = "end"},
                {.view = "s1", .objects = 2, .target = "door", .frame = "end1"},
            },
        .hooks = {{.view = "s1", .run = raise_slab}},
        .clips =
            {
                PickupHolder{.symbol = "stick3_48", .object = 3},
                PickupHolder{.symbol = "charcoal_50", .object = 4},
                PickupHolder{.symbol = "Symbol64_65", .object = 5},
                Board{.symbol = "Symbol4copy4_29"},
                Custom{.symbol = "Symbol4copy4_29", .attach = tablet},
                Custom{.symbol = "Symbol19_45", .attach = mural},
                // The mummy holds the ankh.
                Door{.symbol = "Symbol3copy5_27", .number = 1, .opening = {.to = "end1", .reward = offers(2)}},
                // The exit: the slab, the sun disc, the ankh. The later stages go by the used flags, so that a game
                // stopped in the middle of one does not wait for an object that is gone.
                Reveal{.symbol = "Symbol1_23", .done = seen_c(2), .opening = {.reward = sets(seen_c(2))}},
                Reveal{.symbol = "Symbol1_23",
                       .done = h(1),
                       .opening = {.from = "end", .to = "end1", .reward = sets(seen_c(3))}},
                Reveal{.symbol = "Symbol1_23",
                       .done = h(2),
                       .opening = {.from = "end1", .to = 280, .reward = goes_to("cong")}},
            },
    };
}

} // namespace door7_3
