#include "engine/level.hpp"

#include "levels/door12/sliding_puzzle.hpp"

namespace door12 {
using namespace engine;

namespace {

constexpr int astrolabe = 1, almanac = 2, round_lens = 3, square_lens = 4, six_sided_lens = 5, star_key = 6;
constexpr Objects lenses{round_lens, six_sided_lens};

} // namespace

/// The Observatory. The planet board yields the astrolabe that reads the star chart, and that leads by way of the
/// almanac to one lens; the clock and the comet chest hold the others. With all three the telescope frees the key.
Level level() {
    return {
        .totalObject = 6,
        .stack = lenses,
        .examinables = {{.object = astrolabe, .window = "s44"}, {.object = almanac, .window = "s45"}},
        .drops =
            {
                {.view = "s20", .objects = lenses, .target = "door", .effect = Effect::stack},
                {.view = "s1", .objects = star_key, .target = "mdoor"},
            },
        .marks =
            {
                {.frame = 58, .flag = seen_c(5)}, // The town through the spyglass.
                {.frame = 60, .flag = seen_c(6)}, // The globe.
                {.frame = 61, .flag = seen_c(1)}, // The planet board.
                {.frame = 98, .flag = seen_c(7)}, // The astrolabe; from then on a rubbing of it hangs by the chart.
                {.frame = 99, .flag = seen_c(4)}, // The almanac.
            },
        .clips =
            {
                Custom{"cxbvbbbcopy2_56", SlidingPuzzle{.solved = code_c(1), .opening = {.reward = offers(astrolabe)}}},

                // The desk: under its lid is the star chart, whose signs the astrolabe turns into numbers.
                Door{.symbol = "Symbol72_83", .number = 1, .opening = {.reward = sets(seen_c(2))}},
                DialLock{.symbol = "Symbol3copy18_32",
                         .targets = {7, 10, 8, 1, 3, 10, 1, 4, 1, 3, 6, 1, 8, 4, 3},
                         .gate = {seen_c(2)},
                         .solved = code_c(2),
                         .consumes = astrolabe,
                         .taps = Taps::silent,
                         .opening = {.reward = sets(seen_c(3))}},
                // The cabinet: the moons of the four planets under the chart.
                DialLock{.symbol = "Symbol4copy23_44",
                         .targets = {2, 6, 8, 4},
                         .gate = {seen_c(3)},
                         .solved = code_c(3),
                         .taps = Taps::silent,
                         .opening = {.reward = offers(almanac)}},
                // The safe in the pier: the phase that each month of the almanac lacks.
                DialLock{.symbol = "Symbol10copy9_29",
                         .targets = {7, 5, 6},
                         .gate = {seen_c(4)},
                         .solved = code_c(4),
                         .consumes = almanac,
                         .taps = Taps::silent,
                         .opening = {.reward = offers(round_lens)}},
                // The clock: the hours on the town's five towers.
                DialLock{.symbol = "cxcv_54",
                         .targets = {7, 2, 5, 4, 6},
                         .gate = {seen_c(5)},
                         .solved = code_c(5),
                         .taps = Taps::silent,
                         .opening = {.reward = offers(square_lens)}},
                // The chest: what the comet passes on its way round the globe.
                DialLock{.symbol = "Symbol7copy16_51",
                         .targets = {4, 3, 4, 1, 2, 3, 4, 2, 1, 3},
                         .gate = {seen_c(6)},
                         .solved = code_c(6),
                         .taps = Taps::silent,
                         .opening = {.reward = offers(six_sided_lens)}},

                // The telescope, and the way out.
                Board{.symbol = "Symbol9copy14_41", .opening = {.reward = offers(star_key)}},
                Reveal{.symbol = "Symbol1copy22_24", .done = h(star_key), .opening = {.reward = goes_to("cong")}},
            },
    };
}

} // namespace door12
