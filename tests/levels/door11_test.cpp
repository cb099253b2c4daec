/*
 * Plays the parts of door11 that depend on order: a clock that must be opened and then wound,
 * prizes inside items that get used up, and an ending that is cut short. Each test follows the
 * solution up to a named step and goes on with its own script.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using testing::Contains;
using testing::Not;

const std::string set_clock_dials = "tap b1 4\ntap b2 2\ntap b3 7\n";

TEST(door11, TheClockTakesItsKeyOnlyWhenOpenAndYieldsOnlyWhenWound) {
    Play play("door11");
    play.solve_until("door2");
    // The same script runs again further down, so opening the clock in between is what makes the
    // difference.
    play("tap panel_mc.obj1\ndrag panel_mc.obj9 clock\n" + set_clock_dials);
    EXPECT_FALSE(play.holds("h9"));
    EXPECT_FALSE(play.holds("code_c1"));

    play("tap clock");
    // The opened clock must survive the interruption, or the second attempt would fail like the
    // first.
    play.interrupt();
    play("tap panel_mc.obj1\ndrag panel_mc.obj9 clock\n" + set_clock_dials);
    EXPECT_TRUE(play.holds("code_c1"));
}

TEST(door11, APrizeLeftInAnItemThatIsUsedUpIsNotLost) {
    struct Case {
        std::string step, script, item, prize;
    };
    for (const Case& each : {Case{"t3", "tap panel_mc.obj1\n" + set_clock_dials, "obj1", "obj3"},
                             Case{"t6", "tap panel_mc.obj5\ntap b2\ntap b3 2\ntap b4 3\n", "obj5", "obj6"}}) {
        Play play("door11");
        play.solve_until(each.step);
        // Sets the dials but goes home without taking the prize that this uncovers.
        play(each.script + "home");
        // Held objects come as one list for each slot, hence the nested Contains.
        EXPECT_THAT(play.held(), Contains(Contains(each.prize)));
        EXPECT_THAT(play.held(), Not(Contains(Contains(each.item))));
    }
}

TEST(door11, TheKegStaysUntilItsSpyglassIsTaken) {
    Play play("door11");
    play.solve_until("t4");
    EXPECT_THAT(play.held(), Contains(Contains("obj2")));
    play("tap panel_mc.obj2\ntap obj_mc4\nhome");
    EXPECT_THAT(play.held(), Not(Contains(Contains("obj2"))));
}

TEST(door11, ResumedDuringTheEndingItIsWon) {
    Play play("door11");
    play.solve_until("label=gover");
    play("down panel_mc.obj8\nmove mdoor\nup mdoor\nwait 3000");
    play.resume();
    EXPECT_TRUE(play.holds("label=gover"));
}

} // namespace
