// The Lighthouse. Two prisms light the great lens, and its beam tells how to free the key to the stair.

#include "engine/level.hpp"

namespace door11 {
using namespace engine;

namespace {

enum Object {
    ships_clock = 1,
    keg,
    corkscrew,
    spyglass,
    flag_case,
    flag_case_prism,
    cupboard_prism,
    hatch_key,
    winding_key,
};

constexpr int flag_case_frame = 100; ///< The engine's frame that shows the flag case in its window.

} // namespace

Level level() {
    const Objects prisms{flag_case_prism, cupboard_prism};
    const Flag theatre_seen = seen_c(1);
    const Flag channel_seen = seen_c(2);
    const Flag flags_seen = seen_c(3);
    const Flag tide_seen = seen_c(4);
    return {
        .totalObject = winding_key,
        .stack = prisms,
        .examinables =
            {
                {.object = ships_clock, .window = "s44"},
                {.object = keg, .window = "s45", .used_up_after = {t(spyglass)}},
                {.object = flag_case, .window = "s46"},
            },
        .drops =
            {
                {.view = "s44", .objects = winding_key, .target = "clock", .frame = "end1"},
                {.view = "s45", .objects = corkscrew, .target = "barr"},
                {.view = "s13", .objects = spyglass, .target = "board1"},
                {.view = "s17", .objects = prisms, .target = "board2", .effect = Effect::stack},
                {.view = "s1", .objects = hatch_key, .target = "mdoor"},
            },
        .marks = {{.frame = flag_case_frame, .flag = flags_seen}},
        .clips =
            {
                PickupHolder{.symbol = "stick1_44", .object = ships_clock},
                PickupHolder{.symbol = "stick2_46", .object = keg},
                PickupHolder{.symbol = "Symbol77_77", .object = winding_key},
                // The lamp cupboard.
                Door{.symbol = "Symbol2copy14_69", .number = 3, .opening = {.reward = offers(cupboard_prism)}},
                // The clock: first its face opens, then it is wound.
                Door{.symbol = "Symbol17copy5_81", .number = 2, .opening = {.to = "end1"}},
                Reveal{.symbol = "Symbol17copy5_81",
                       .done = h(winding_key),
                       .opening = {.from = "end1", .reward = sets(theatre_seen)}},
                // The clock's foot: the numbers of gulls, fish and stars in the theatre.
                DialLock{.symbol = "Symbol16copy4_63",
                         .targets = {5, 3, 8},
                         .gate = {theatre_seen},
                         .solved = code_c(1),
                         .consumes = ships_clock,
                         .opening = {.reward = offers(corkscrew)}},
                // The keg.
                Reveal{.symbol = "Symbol5copy8_86", .done = h(corkscrew), .opening = {.reward = offers(spyglass)}},
                // The tripod.
                Reveal{.symbol = "Symbol3copy13_33", .done = h(spyglass), .opening = {.reward = sets(channel_seen)}},
                // The pilot's locker: the buoys along the channel, from the schooner to the harbour.
                DialLock{.symbol = "Symbol4copy14_34",
                         .targets = {4, 3, 5, 7, 6, 1, 2},
                         .gate = {channel_seen},
                         .solved = code_c(2),
                         .opening = {.reward = offers(flag_case)}},
                // The flag case: the flag that each line lacks.
                DialLock{.symbol = "Symbol17copy6_53",
                         .targets = {1, 2, 3, 4},
                         .gate = {flags_seen},
                         .solved = code_c(3),
                         .consumes = flag_case,
                         .opening = {.reward = offers(flag_case_prism)}},
                // The lens.
                Board{.symbol = "Symbol13copy6_50", .opening = {.reward = sets(tide_seen)}},
                // The tide machine: the heights of the boats that the lens throws on the clouds.
                DialLock{.symbol = "Symbol12copy6_30",
                         .targets = {4, 3, 6, 2, 7, 3, 3, 5, 6},
                         .gate = {tide_seen},
                         .solved = code_c(4),
                         .opening = {.reward = offers(hatch_key)}},
                // The hatch.
                Reveal{.symbol = "exit_hatch", .done = h(hatch_key), .opening = {.reward = goes_to("cong")}},
            },
    };
}

} // namespace door11
