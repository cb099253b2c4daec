#include "engine/level.hpp"

#include "levels/door5/valves.hpp"

namespace door5 {
using namespace engine;

/// The Submarine. Two chains meet at the keypad: the porthole leads to its code, the music box to its spanner.
Level level() {
    constexpr int crank = 1, strongbox = 2, radio_tube = 3, pump_key = 4, spanner = 5, music_box = 10;
    return {
        .totalObject = 10,
        .stack = {6, 9},
        .examinables = {{.object = strongbox, .window = "s44"}, {.object = music_box, .window = "s45"}},
        .drops =
            {
                {.view = "s14", .objects = crank, .target = "board1"},
                {.view = "s16", .objects = radio_tube, .target = "board2"},
                {.view = "s19", .objects = pump_key, .target = "board3"},
                {.view = "s22", .objects = spanner, .target = "board4"},
            },
        // Looking out of the porthole, and into the music box.
        .marks = {{.frame = 54, .flag = seen_c(1)}, {.frame = 99, .flag = seen_c(7)}},
        .clips =
            {
                // Four shells, which are only keepsakes.
                PickupHolder{.symbol = "Symbol67_38", .object = 6},
                PickupHolder{.symbol = "Symbol39_72", .object = 7},
                PickupHolder{.symbol = "Symbol41_74", .object = 8},
                PickupHolder{.symbol = "Symbol77_77", .object = 9},

                // The tool chest: the creatures outside the porthole, from largest to smallest.
                DialLock{.symbol = "Symbol38copy_61",
                         .targets = {2, 1, 3, 4},
                         .gate = {seen_c(1)},
                         .solved = code_c(1),
                         .opening = {.reward = offers(crank)}},
                // The winch at the diving well.
                Reveal{.symbol = "Symbol3copy9_76", .done = h(crank), .opening = {.reward = offers(strongbox)}},
                // The diver's locker.
                Door{.symbol = "sprite9_165", .number = 1, .opening = {.reward = sets(seen_c(2))}},
                // The strongbox: how many air bottles, tins and lanterns the locker holds.
                DialLock{.symbol = "Symbol44copy_84",
                         .targets = {4, 7, 5},
                         .gate = {seen_c(2)},
                         .solved = code_c(2),
                         .consumes = strongbox,
                         .opening = {.reward = offers(radio_tube)}},
                // The sonar.
                Reveal{.symbol = "Symbol57_89", .done = h(radio_tube), .opening = {.reward = sets(seen_c(3))}},
                // The periscope: the bearings of the sonar's echoes.
                DialLock{.symbol = "Symbol62_44",
                         .targets = {3, 2, 5, 4},
                         .gate = {seen_c(3)},
                         .solved = code_c(3),
                         .opening = {.reward = sets(seen_c(4))}},

                // The music box: its pins follow its score.
                PickupHolder{.symbol = "Symbol18_49", .object = music_box},
                DialLock{.symbol = "Symbol67copy_91",
                         .targets = {5, 5, 5, 3, 4, 5, 5, 5, 1, 2, 5, 5, 5, 3, 6, 4, 2, 3, 1, 4, 2, 3, 1},
                         .gate = {seen_c(7)},
                         .solved = code_c(7),
                         .consumes = music_box,
                         .opening = {.reward = offers(pump_key)}},
                // The oil pump.
                Reveal{.symbol = "Symbol3copy10_134", .done = h(pump_key), .opening = {.reward = sets(seen_c(5))}},
                // The pipe duct: the levels in the pump's sight glasses.
                DialLock{.symbol = "Symbol54_52",
                         .targets = {4, 6, 2, 6},
                         .gate = {seen_c(5)},
                         .solved = code_c(5),
                         .opening = {.reward = sets(seen_c(6))}},
                // The valves: in the order that the duct's pipes give.
                Custom{.symbol = "__141",
                       .attach =
                           Valves{.gate = seen_c(6), .solved = code_c(6), .opening = {.reward = offers(spanner)}}},

                // The keypad's cover, then the keypad: the flags of the ship in the periscope.
                Reveal{.symbol = "Symbol52_31", .done = h(spanner)},
                Keypad{.symbol = "Symbol52_31",
                       .code = "6750",
                       .gate = seen_c(4),
                       .solved = code_c(4),
                       .opening = {.from = "end", .to = "end1", .reward = goes_to("s2")}},
                Ending{.symbol = "Symbol4copy6_159"},
            },
    };
}

} // namespace door5
