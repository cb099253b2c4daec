/*
 * Sends pointer events to overlapping clips and reads from the log which clip answered and in what
 * order. Handlers only note their names, and noted() empties the log, so each expectation covers
 * just the steps since the last one. The scene includes a scaled panel, so the tests also cover
 * the conversion from stage to clip units.
 */
#include "tests/runtime/stage_fixture.hpp"

namespace runtime {
namespace {

/// Two squares that overlap, the front one inside a panel.
class Pressing : public StageFixture {
protected:
    static constexpr Rect square{0, 0, 100, 100};
    // The panel doubles and shifts by 50, so the front square covers x 50 to 250 on the stage
    // while the back one covers 0 to 100. Hence 75 lies in both and 10 in the back one only.
    static constexpr Point only_back{10, 10}, both{75, 10}, neither{400, 400};

    Pressing() {
        for (Clip* clip : {&back, &front}) {
            clip->on_press(note("press " + clip->name()));
            clip->on_release(note("release " + clip->name()));
            clip->on_click(note("click " + clip->name()));
        }
    }

    // The references below are looked up through this one and through each other, so their order
    // matters. The scenery comes last, in front of the rest, but has no handler and must let
    // presses through.
    Clip& root = load(
        {.children = {{.name = "back", .hit = square},
                      {.name = "panel", .matrix = {2, 0, 0, 2, 50, 0}, .children = {{.name = "front", .hit = square}}},
                      {.name = "scenery", .hit = stage_area}}});
    Clip& back = root["back"];
    Clip& panel = root["panel"];
    Clip& front = panel["front"];
};

TEST_F(Pressing, AClickIsAPressAndAReleaseOnTheFrontmostClipWithAHandler) {
    tap(both);
    EXPECT_EQ(noted(), (Log{"press front", "release front", "click front"}));
    stage.pointer_down(both);
    // The release goes to the clip under the pointer, not the one pressed, and no click follows
    // because the two differ.
    stage.pointer_up(only_back);
    tap(neither);
    EXPECT_EQ(noted(), (Log{"press front", "release back"}));
}

TEST_F(Pressing, WhatIsHiddenOrSwitchedOffTakesNoPressButWhatIsTransparentDoes) {
    // Gives the first note of a tap, or an empty string if there was none, and clears the log for
    // the next call.
    const auto pressed = [this] {
        tap(both);
        return log.empty() ? "" : noted().front();
    };
    panel.set_alpha(0);
    EXPECT_EQ(pressed(), "press front");
    panel.set_visible(false);
    EXPECT_EQ(pressed(), "press back");
    panel.set_visible(true);
    panel.set_input(false);
    EXPECT_EQ(pressed(), "press back");
    // With input off at the root no clip is pressed, yet the root's release listener still hears
    // the event.
    root.set_input(false);
    root.listen(StageEvent::release, note("stage"));
    EXPECT_EQ(pressed(), "stage");
}

TEST_F(Pressing, ACoverSwallowsPressesOnlyInsideItsMask) {
    // The mask spans x 50 to 150, so the cover swallows the tap at 75. At 10 the press is within
    // its hit area but outside the mask, and reaches the back clip.
    load({.hit = stage_area, .mask = Rect{50, 0, 100, 100}, .blocks = true});
    tap(both);
    stage.pointer_down(only_back);
    EXPECT_EQ(noted(), Log{"press back"});
}

TEST_F(Pressing, ADraggedClipFollowsInItsParentsUnits) {
    // The pointer travels 40 by 60 on the stage, which the panel's scale halves to 20, 30. With
    // the origin grip the clip's origin lands under the pointer instead: (110 - 50) / 2 = 30 and
    // 70 / 2 = 35.
    for (const auto& [grip, expected] : {std::pair{Grip::offset, Point{20, 30}}, {Grip::origin, {30, 35}}}) {
        front.set_position({});
        front.on_press([&, how = grip] { front.start_drag(how); });
        front.listen(StageEvent::release, [&] { front.stop_drag(); });
        stage.pointer_down({70, 10});
        stage.pointer_move({90, 50});
        // The position of the release counts without a separate move; the move after it must have
        // no effect.
        stage.pointer_up({110, 70});
        stage.pointer_move(neither);
        EXPECT_EQ(front.position(), expected);
    }
}

TEST_F(Pressing, GoingToTheBackgroundEndsADragWithNoRelease) {
    front.on_press([&] { front.start_drag(Grip::offset); });
    front.listen(StageEvent::release, note("release"));
    front.listen(StageEvent::cancel, note("cancel"));
    front.listen(StageEvent::deactivate, note("deactivate"));
    stage.pointer_down(both);
    // Ends the drag with cancel and then deactivate. The later move and release must neither shift
    // the clip nor produce a note.
    stage.deactivate();
    stage.pointer_move(neither);
    stage.pointer_up(both);
    EXPECT_EQ(noted(), (Log{"cancel", "deactivate"}));
    EXPECT_EQ(front.position(), Point{});
}

} // namespace
} // namespace runtime
