/*
 * Tests timers, tweens and event listeners on a clock that moves only when the test advances it.
 * Callbacks write to the fixture's log, so the order of notes shows the order of events. Several
 * cases pass many due times in a single step, where each callback must still run as if its own
 * moment had come.
 */
#include "tests/runtime/stage_fixture.hpp"

namespace runtime {
namespace {

using Timing = StageFixture;

TEST_F(Timing, TimersFireInOrderOfDueTimeWhateverTheStep) {
    for (const Ms step : {1ms, 7ms, 16ms, 1000ms}) {
        Clip& clip = load({});
        // Notes the stage time since the start of the round when the action runs. In the 1000 ms
        // step it must read the timer's due time, not the end of the step.
        const auto stamp = [this, start = stage.now()](std::string name) -> Action {
            return [=, this] { log.push_back(name + std::to_string((stage.now() - start).count())); };
        };
        clip.after(301ms, stamp("late"));
        clip.tween({.alpha = 0, .duration = 300ms, .done = stamp("faded")});
        const Timer tick = clip.every(120ms, stamp("tick"));
        const Timer doomed = clip.after(241ms, stamp("doomed"));
        // At 240 this cancels a timer due at 241 and adds another for the same moment, which must
        // still run before the fade ends at 300.
        clip.after(240ms, [&] {
            clip.cancel(doomed);
            clip.after(1ms, stamp("nested"));
        });
        // Falls due together with the third tick, which still runs first; no tick follows at 480.
        clip.after(360ms, [&] { clip.cancel(tick); });
        for (Ms passed{}; passed < 1s; passed += step) wait(step);
        EXPECT_EQ(noted(), (Log{"tick120", "tick240", "nested241", "faded300", "late301", "tick360"})) << step.count();
    }
}

TEST_F(Timing, ANewTweenTakesOverFromWhereTheOldOneWas) {
    Clip& clip = load({});
    clip.tween({.position = Point{100, 0}, .alpha = 0, .duration = 100ms, .ease = Ease::linear, .done = note("old")});
    wait(50ms);
    // Starts from where the first tween stands at half time: position 50, 0 and alpha 0.5. The old
    // tween ends entirely, so alpha stays at 0.5 although the new one does not name it, and "old"
    // is never noted.
    clip.tween({.position = Point{50, 80}, .duration = 200ms, .done = note("new")});
    wait(100ms);
    EXPECT_EQ(clip.position(), (Point{50, 60})); // The default ease is three quarters there at half time.
    EXPECT_TRUE(stage.moving());
    wait(1s);
    EXPECT_EQ(clip.position(), (Point{50, 80}));
    EXPECT_EQ(clip.alpha(), 0.5);
    EXPECT_EQ(noted(), Log{"new"});
    EXPECT_FALSE(stage.moving());
}

TEST_F(Timing, ATweenMayStartTheNextAsItEnds) {
    Clip& clip = load({});
    const auto shrink = [&] { clip.tween({.scale = 1, .duration = 100ms, .ease = Ease::linear}); };
    clip.tween({.scale = 3, .duration = 100ms, .ease = Ease::bounce_in, .done = shrink});
    // One step spans the end of the first tween at 100 ms and half of the second. Scale 2, midway
    // from 3 to 1, shows that the second began at 100 and not at the end of the step.
    wait(150ms);
    EXPECT_EQ(clip.scale(), 2);
}

TEST_F(Timing, AListenerThatAnEarlierOneReplacesOrRemovesIsNotCalled) {
    Clip& root = load({.children = {{.name = "replaced"}, {.name = "removed"}}});
    // The root hears the event first and changes both children's listeners while it is being
    // delivered. The replacement is called in the same round; an empty action removes a listener.
    root.listen(StageEvent::leave, [&] {
        root["replaced"].listen(StageEvent::leave, note("new"));
        root["removed"].listen(StageEvent::leave, {});
    });
    root["replaced"].listen(StageEvent::leave, note("old"));
    root["removed"].listen(StageEvent::leave, note("removed"));
    stage.pointer_leave();
    EXPECT_EQ(noted(), Log{"new"});
}

} // namespace
} // namespace runtime
