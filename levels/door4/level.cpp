// The Castaway's Hut. Four scraps make a chart, and behind the chart hangs the key to the door.

#include "engine/level.hpp"

namespace door4 {
using namespace engine;

namespace {

enum Object {
    knife = 1,
    hatchet,
    broom,
    coconut,
    spade,
    burning_glass,
    gun_scrap,
    chest_scrap,
    locker_scrap,
    coconut_scrap,
    key,
};

constexpr int log_frame = 58; ///< The engine's frame that shows the log on the desk.

} // namespace

Level level() {
    const Objects scraps{gun_scrap, coconut_scrap};
    const Flag flags_seen = seen_c(1);
    const Flag log_seen = seen_c(2);
    return {
        .totalObject = key,
        .stack = scraps,
        .examinables = {{.object = coconut, .window = "s44", .used_up_after = {t(coconut_scrap)}}},
        .drops =
            {
                {.view = "s12", .objects = knife, .target = "board1"},
                {.view = "s13", .objects = spade, .target = "board2"},
                {.view = "s15", .objects = broom, .target = "web1"},
                {.view = "s14", .objects = burning_glass, .target = "board3"},
                {.view = "s44", .objects = hatchet, .target = "coco"},
                {.view = "s19", .objects = scraps, .target = "board4", .effect = Effect::stack},
                {.view = "s1", .objects = key, .target = "mdoor"},
            },
        .marks = {{.frame = log_frame, .flag = log_seen}},
        .clips =
            {
                PickupHolder{.symbol = "stick1_44", .object = knife},
                PickupHolder{.symbol = "stick3_48", .object = broom},
                PickupHolder{.symbol = "charcoal_50", .object = coconut},
                // The roll of sailcloth.
                Reveal{.symbol = "Symbol25copy_56",
                       .done = h(knife),
                       .opening = {.reward = {.objects = {spade}, .returned = hatchet}}},
                // The cross in the sand.
                Reveal{.symbol = "Symbol94_58", .done = h(spade), .opening = {.reward = offers(burning_glass)}},
                // The noon gun.
                Reveal{.symbol = "Symbol3copy3_61", .done = h(burning_glass), .opening = {.reward = offers(gun_scrap)}},
                // The cobweb.
                Reveal{.symbol = "Symbol51_45", .done = h(broom), .opening = {.reward = sets(flags_seen)}},
                // The coconut.
                Reveal{.symbol = "Symbol1copy6_90", .done = h(hatchet), .opening = {.reward = offers(coconut_scrap)}},
                // The sea chest: the log turns the flags behind the cobweb into crab, turtle, octopus, starfish, whale.
                DialLock{.symbol = "Symbol32_32",
                         .targets = {2, 4, 6, 3, 5},
                         .gate = {flags_seen, log_seen},
                         .solved = code_c(1),
                         .opening = {.reward = offers(chest_scrap)}},
                // The locker: these frames show 5, 4, 5, 2, 3, the numbers of fish that hang over the dials.
                DialLock{.symbol = "Symbol17copy2_64",
                         .targets = {6, 5, 4, 3, 2},
                         .solved = code_c(2),
                         .opening = {.reward = offers(locker_scrap)}},
                // The chart case.
                Board{.symbol = "Symbol80copy_77", .opening = {.reward = offers(key)}},
                // The door.
                Reveal{.symbol = "Symbol8_47", .done = h(key), .opening = {.reward = goes_to("cong")}},
            },
    };
}

} // namespace door4
