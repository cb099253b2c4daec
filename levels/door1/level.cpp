// The Clockmaker's Attic. Everything lies in one view, so that the first level need teach only tapping, taking and
// dragging.

#include "engine/level.hpp"

#include "levels/door1/mechanisms.hpp"

namespace door1 {
using namespace engine;

Level level() {
    constexpr Objects clock_hands{1, 3};
    constexpr int charcoal = 4;
    return {
        .totalObject = 4,
        .stack = clock_hands,
        .drops =
            {
                {.view = "s1", .objects = clock_hands, .target = "clock", .needs = glass_open, .effect = Effect::stack},
                {.view = "s1", .objects = charcoal, .target = "colors"},
            },
        .clips =
            {
                PickupHolder{.symbol = "stick1_44", .object = 1},
                PickupHolder{.symbol = "stick2_46", .object = 2},
                PickupHolder{.symbol = "stick3_48", .object = 3},
                PickupHolder{.symbol = "charcoal_50", .object = charcoal},
                Custom{.symbol = "ladder_22", .attach = attach_ladder},
                Custom{.symbol = "Symbol2_23", .attach = attach_pot},
                // The clock: its sun, moon and diamond hands settle on 5, 3 and 1.
                Board{.symbol = "Symbol6_24", .opening = {.input = Input::free, .reward = sets(hands_set)}},
                Custom{.symbol = "settling_hands", .attach = attach_settling_hands},
                // The plate under the paper: its rubbing reads sun, moon, sun, diamond.
                Reveal{.symbol = "Symbol8_28",
                       .done = h(charcoal),
                       .opening = {.input = Input::free, .reward = sets(plate_rubbed)}},
                // The adding machine: its code is the hands' numerals in the order of the rubbing.
                Keypad{.symbol = "Symbol10_31",
                       .code = "5351",
                       .gate = hands_set,
                       .solved = code_c(3),
                       .mismatch = Mismatch::shows_error,
                       .opening = {.input = Input::free, .reward = sets(code_accepted)}},
                Custom{.symbol = "Symbol9_29", .attach = attach_wheel},
                Ending{.symbol = "Symbol24copy2_55"},
            },
    };
}

} // namespace door1
