#include "engine/level.hpp"

#include "engine/room.hpp"
#include "levels/door10/click_count.hpp"
#include "levels/door10/tile_placement.hpp"

namespace door10 {
using namespace engine;

namespace {

constexpr int scissors = 1, peg = 2, negative = 3, film = 4, developer = 5, tongs = 6, envelope = 7, key = 11;
constexpr Objects bundles{8, 10};

/// `boardcam`, the camera's works: once the film has run through, the camera shows its envelope.
void attach_camera_works(Clip& works, Room& room) {
    Opening{.to = works.frames()}.attach(works, room, {});
    works.on_frame(works.frames(), [&works] { works.parent()->goto_and_stop("end1"); });
}

} // namespace

/// The Darkroom. Three photographs open the film safe, and the bench develops the print that opens the camera. Given
/// film, the camera delivers a torn photograph, which is laid together to uncover the key.
Level level() {
    const std::string bench = "Symbol2copy10_96";
    const std::string camera = "Symbol4copy11_102";
    const std::string pinboard = "Symbol3copy9_113";
    return {
        .totalObject = 11,
        .stack = bundles,
        .examinables = {{.object = envelope, .window = "s44", .used_up_after = {t(8), t(9), t(10)}}},
        .drops =
            {
                {.view = "s16", .objects = negative, .target = "board1"},
                {.view = "s16", .objects = developer, .target = "board1", .frame = "end"},
                {.view = "s16", .objects = tongs, .target = "board1", .frame = "end1"},
                {.view = "s16", .objects = peg, .target = "board1", .frame = "end2"},
                {.view = "s17",
                 .objects = film,
                 .target = "board2",
                 .frame = "end",
                 .effect = Effect::child_plays,
                 .subject = "boardcam"},
                {.view = "s44", .objects = scissors, .target = "board3"},
                {.view = "s18", .objects = bundles, .target = "board4", .effect = Effect::stack},
                {.view = "s1", .objects = key, .target = "sdoor", .state_clip = "mdoor"},
            },
        // The drying line, the light box and the album.
        .marks = {{.frame = 54, .flag = seen_c(1)}, {.frame = 55, .flag = seen_c(2)}, {.frame = 56, .flag = seen_c(3)}},
        .clips =
            {
                PickupHolder{.symbol = "stick1_44", .object = scissors},
                PickupHolder{.symbol = "stick2_46", .object = peg},
                PickupHolder{.symbol = "stick3_48", .object = negative},
                PickupHolder{.symbol = "Symbol64_65", .object = developer},
                PickupHolder{.symbol = "Symbol67_38", .object = tongs},

                // The film safe: five swallows, six boats, four balloons.
                Custom{"Symbol10copy3_40", ClickCount{.taps = {5, 6, 4},
                                                      .gate = {seen_c(1), seen_c(2), seen_c(3)},
                                                      .solved = code_c(1),
                                                      .opening = {.reward = offers(film)}}},
                Custom{"Symbol103_42", attach_feedback_button},

                // The bench: expose, develop, wash, hang.
                Reveal{.symbol = bench, .done = h(negative)},
                Reveal{.symbol = bench, .done = h(developer), .opening = {.from = "end", .to = "end1"}},
                Reveal{.symbol = bench, .done = h(tongs), .opening = {.from = "end1", .to = "end2"}},
                Reveal{.symbol = bench,
                       .done = h(peg),
                       .opening = {.from = "end2", .to = "end3", .reward = sets(seen_c(4))}},

                // The camera: the winners of the print's pet show, each the second face of its dial.
                DialLock{.symbol = camera,
                         .targets = {2, 2, 2},
                         .gate = {seen_c(4)},
                         .solved = code_c(4),
                         .taps = Taps::gated,
                         .opening = {.input = Input::free}},
                Reveal{.symbol = camera,
                       .done = h(film),
                       .opening = {.from = "end", .to = "end1", .reward = offers(envelope)}},
                Custom{"Symbol1copy13_61", attach_camera_works},

                // The envelope.
                Reveal{.symbol = "Symbol9copy9_139", .done = h(scissors), .opening = {.reward = offers(8, 9, 10)}},

                // The torn photograph, which is a door once it is mended.
                Board{.symbol = pinboard},
                Custom{pinboard,
                       TilePlacement{.tiles = 9, .solved = code_c(5), .opening = {.from = "end", .to = "end1"}}},
                Door{.symbol = "Symbol12copy5_135",
                     .number = 1,
                     .opening = {.to = "end1", .input = Input::free, .reward = offers(key)}},

                // The way out.
                Reveal{.symbol = "Symbol1copy12_29", .done = h(key), .opening = {.to = 220, .reward = goes_to("cong")}},
            },
    };
}

} // namespace door10
