#include "engine/level.hpp"

/// The Herbalist's Hollow: six crystals open a star, whose prize is the first of two things that the owl wants before
/// it lets go of the key.
namespace door6 {
using namespace engine;

namespace {

constexpr int pestle = 1;
constexpr int ruby = 2;
constexpr int emerald = 3;
constexpr int sapphire = 4;
constexpr int amethyst = 5;
constexpr int topaz = 6;
constexpr int quartz = 7;
constexpr int lantern = 8;
constexpr int fireflies = 9;
constexpr int matchbox = 10;
constexpr int match = 11;
constexpr int candle = 12;
constexpr int trowel = 13;
constexpr int moon_case = 14;
constexpr int spectacles = 15;
constexpr int key = 16;
constexpr int storybook = 17;

} // namespace

Level level() {
    const Objects crystals{ruby, quartz};
    return {
        .totalObject = 17,
        .stack = crystals,
        .examinables =
            {
                {.object = lantern, .window = "s44"},
                {.object = matchbox, .window = "s45", .used_up_after = {t(match)}},
                {.object = candle, .window = "s46", .used_up_after = {t(trowel)}},
                {.object = moon_case, .window = "s47"},
            },
        .drops =
            {
                {.view = "s13", .objects = pestle, .target = "board1"}, // The mortar.
                {.view = "s44", .objects = fireflies, .target = "ora"}, // The lantern's cage.
                {.view = "s46", .objects = match, .target = "fire"},
                {.view = "s18", .objects = trowel, .target = "dig"},
                {.view = "s1", .objects = spectacles, .target = "owl"},
                {.view = "s1", .objects = storybook, .target = "owl", .frame = 2},
                {.view = "s1", .objects = key, .target = "mdoor"}, // The way out.
                {.view = "s19", .objects = crystals, .target = "star", .effect = Effect::stack},
            },
        .marks = {{.frame = 56, .flag = seen_c(1)}}, // The open herbal.
        .clips =
            {
                PickupHolder{.symbol = "stick1_44", .object = pestle},
                PickupHolder{.symbol = "Symbol64_65", .object = amethyst},
                PickupHolder{.symbol = "Symbol77_77", .object = fireflies},
                PickupHolder{.symbol = "matchbox_holder", .object = matchbox},
                PickupHolder{.symbol = "Symbol23copy_45", .object = candle},
                PickupHolder{.symbol = "Symbol55_53", .object = storybook},
                // The pestle splits the stone in the mortar.
                Reveal{.symbol = "Symbol25copy3_55", .done = h(pestle), .opening = {.reward = offers(ruby)}},
                // The seed chest: its code is how many of each kind the herbal shows.
                DialLock{.symbol = "sdcvsdvdv_57",
                         .targets = {4, 3, 5, 2},
                         .gate = {seen_c(1)},
                         .solved = code_c(1),
                         .opening = {.reward = offers(emerald, lantern)}},
                // Lit, the lantern throws four shadows. Its code is their order by size.
                Reveal{.symbol = "Symbol86_117", .done = h(fireflies), .opening = {.reward = sets(seen_c(2))}},
                DialLock{.symbol = "Symbol15copy_68",
                         .targets = {4, 2, 3, 2},
                         .gate = {seen_c(2)},
                         .solved = code_c(2),
                         .consumes = lantern,
                         .opening = {.reward = offers(sapphire)}},
                // The matchbox slides open, the match melts the candle, and the trowel from the wax digs up the mound.
                Door{.symbol = "Symbol3copy2_118", .number = 1, .opening = {.to = "end1", .reward = offers(match)}},
                Reveal{.symbol = "Symbol17_123", .done = h(match), .opening = {.reward = offers(trowel)}},
                Reveal{.symbol = "Symbol21copy_74", .done = h(trowel), .opening = {.reward = offers(topaz, quartz)}},
                // The star over the door.
                Board{.symbol = "Symbol2copy_80", .opening = {.reward = offers(moon_case)}},
                // The shutters hide a vine. The moon case's code is its buds and blooms, from the pot to the tip.
                Door{.symbol = "Symbol7copy2_128", .number = 2, .opening = {.to = "end1", .reward = sets(seen_c(3))}},
                DialLock{.symbol = "Symbol66_88",
                         .targets = {1, 2, 2, 1, 2},
                         .gate = {seen_c(3)},
                         .solved = code_c(3),
                         .consumes = moon_case,
                         .opening = {.reward = offers(spectacles)}},
                // The owl's two wants, in turn.
                Reveal{.symbol = "Symbol18_49", .done = h(spectacles), .opening = {.to = "end1", .input = Input::free}},
                Reveal{
                    .symbol = "Symbol18_49", .done = h(storybook), .opening = {.from = "end1", .reward = offers(key)}},
                // The door, and the film that ends the level.
                Reveal{.symbol = "Symbol24_47", .done = h(key), .opening = {.reward = goes_to("cong")}},
            },
    };
}

} // namespace door6
