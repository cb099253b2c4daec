// The Night Train. A model coach and a guard's lamp each hide half of the carriage key.

#include "engine/level.hpp"

namespace door9 {
using namespace engine;

namespace {

enum Object { model_coach = 1, key_bow, key_bit, signal_lamp, key };

// The engine's frames whose showing is a clue.
constexpr int tickets_frame = 56;
constexpr int lamp_frame = 99;

} // namespace

Level level() {
    const Objects key_halves{key_bow, key_bit};
    const Flag map_seen = seen_c(1);
    const Flag tickets_seen = seen_c(2);
    const Flag signals_seen = seen_c(3);
    return {
        .totalObject = key,
        .stack = key_halves,
        .examinables = {{.object = model_coach, .window = "s44"}, {.object = signal_lamp, .window = "s45"}},
        .drops =
            {
                {.view = "s17", .objects = key_halves, .target = "board1", .effect = Effect::stack},
                {.view = "s1", .objects = key, .target = "door"},
            },
        .marks = {{.frame = tickets_frame, .flag = tickets_seen}, {.frame = lamp_frame, .flag = signals_seen}},
        .clips =
            {
                // The valise.
                Door{.symbol = "Symbol2copy5_105",
                     .number = 1,
                     .opening = {.to = "end1", .reward = offers(model_coach)}},
                // The shutters over the route map.
                Door{.symbol = "raeheatj_311", .number = 2, .opening = {.to = "end1", .reward = sets(map_seen)}},
                // The model coach: its windows show the stations along the map's red line.
                DialLock{.symbol = "rshstj_107",
                         .targets = {7, 5, 1, 4, 2, 3, 1, 6, 7},
                         .gate = {map_seen},
                         .solved = code_c(1),
                         .consumes = model_coach,
                         .opening = {.reward = offers(key_bow)}},
                // The trunk: these frames show 2, 5, 8, the numbers of holes in the tickets.
                DialLock{.symbol = "ahae_286",
                         .targets = {3, 6, 9},
                         .gate = {tickets_seen},
                         .solved = code_c(2),
                         .opening = {.reward = offers(signal_lamp)}},
                // The lamp: the signals in its beam, from the shortest post to the tallest.
                DialLock{.symbol = "ewaaje_99",
                         .targets = {3, 2, 4, 1},
                         .gate = {signals_seen},
                         .solved = code_c(3),
                         .consumes = signal_lamp,
                         .opening = {.reward = offers(key_bit)}},
                // The key press.
                Board{.symbol = "rahecopy_277", .opening = {.reward = offers(key)}},
                // The compartment's door.
                Reveal{.symbol = "Symbol1_95", .done = h(key), .opening = {.reward = goes_to("cong")}},
            },
    };
}

} // namespace door9
