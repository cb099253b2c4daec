// The Magician's Dressing Room.

#include "engine/level.hpp"
#include "levels/shared/tile_swap.hpp"

namespace door2 {
using namespace engine;
using namespace std::chrono_literals;
using levels::SwapManner;

Level level() {
    // The painted skull on the trunk. The playbill shows the picture, and the wand lies behind it.
    const levels::TileSwap skull{
        .marks = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44},
        .manner = {.pairs = SwapManner::Pairs::neighbours,
                   .selected = SwapManner::Selected::shrinks,
                   .second_press = SwapManner::SecondPress::ignored,
                   .cut_short = SwapManner::CutShort::lost,
                   .sound = "button2",
                   .move = 500ms,
                   .release = 301ms,
                   .refusal = 101ms},
        .gate = {seen_c(1)},
        .solved = code_c(1),
        .consumes = 2,
        .opening = {.to = "end2", .input = Input::free, .reward = offers(3)},
    };
    return {
        .totalObject = 8,
        .stack = {6, 8},
        .examinables = {{.object = 2, .window = "s44"}},
        .drops =
            {
                {.view = "s1", .objects = 1, .target = "house"},
                {.view = "s1", .objects = 3, .target = "ball"},
                {.view = "s1", .objects = 4, .target = "power"},
                {.view = "s1", .objects = 5, .target = "key"},
            },
        .marks = {{.frame = 98, .flag = seen_c(1)}},
        .clips =
            {
                // The cabinet holds the doll, and the doll's house the playbill.
                Door{.symbol = "Symbol3_26",
                     .number = 1,
                     .opening = {.to = "end1", .input = Input::free, .reward = offers(1)}},
                Reveal{
                    .symbol = "Symbol4copy_28", .done = h(1), .opening = {.input = Input::free, .reward = offers(2)}},
                Custom{.symbol = "skull_36", .attach = skull},
                // The wand conjures the fuse out of the ball, the fuse frees the key, and the key opens the stage door.
                Reveal{.symbol = "Symbol5_30", .done = h(3), .opening = {.input = Input::free, .reward = offers(4)}},
                Reveal{.symbol = "Symbol6_32", .done = h(4), .opening = {.input = Input::free, .reward = offers(5)}},
                Reveal{
                    .symbol = "Symbol9_35", .done = h(5), .opening = {.input = Input::free, .reward = goes_to("s2")}},
                Ending{.symbol = "Symbol10_80"},
                // The three aces are keepsakes.
                PickupHolder{.symbol = "Symbol67_38", .object = 6},
                PickupHolder{.symbol = "Symbol39_72", .object = 7},
                PickupHolder{.symbol = "Symbol41_74", .object = 8},
            },
    };
}

} // namespace door2
