// The Gallery at Night: four paintings open a casket, and the locket in it frees either of two keys to the door.

#include "engine/level.hpp"

namespace door8_1 {
using namespace engine;

namespace {

constexpr int locket = 1;
constexpr int coral_cameo = 2;
constexpr int blue_cameo = 3;

/// A glass case with a key in it. Its code is the charms at the ends of the locket's threads.
DialLock key_case(std::string symbol, Flag solved) {
    return {.symbol = std::move(symbol),
            .targets = {3, 3, 3},
            .gate = {seen_c(5)},
            .solved = solved,
            .consumes = locket,
            .opening = {.reward = goes_to("s2")}};
}

} // namespace

Level level() {
    return {
        .totalObject = 3,
        .stack = {coral_cameo, blue_cameo},
        .examinables = {{.object = locket, .window = "s44"}},
        .marks =
            {
                {.frame = 55, .flag = seen_c(1)}, // The boats.
                {.frame = 56, .flag = seen_c(2)}, // The lemons.
                {.frame = 57, .flag = seen_c(3)}, // The swans.
                {.frame = 58, .flag = seen_c(4)}, // The lady with the fan.
                {.frame = 98, .flag = seen_c(5)}, // The open locket.
            },
        .clips =
            {
                // Keepsakes: nothing needs them.
                PickupHolder{.symbol = "stick2_46", .object = coral_cameo},
                PickupHolder{.symbol = "stick3_48", .object = blue_cameo},

                // The casket: how many swans, boats and lemons there are, in the order of the lady's fan.
                DialLock{.symbol = "Symbol44copy2_29",
                         .targets = {3, 7, 8},
                         .gate = {seen_c(1), seen_c(2), seen_c(3), seen_c(4)},
                         .solved = code_c(1),
                         .opening = {.reward = offers(locket)}},
                key_case("Symbol14_34", code_c(5)), // The sun.
                key_case("Symbol60_54", code_c(2)), // The moon.

                // The great door asks for nothing, since only an open case leads to it.
                Door{.symbol = "Symbol1_53", .number = 1, .opening = {.to = "end1", .reward = goes_to("cong")}},
            },
    };
}

} // namespace door8_1
