/*
 * Checks door7_3 at the moments when one action is cut off by another: a press during a tile swap,
 * leaving a view before the last swap ends, and a drop on the door that is not watched to its end.
 * Commands made of a bare down and up leave the stage moving, and a direct jump of gameMc or an
 * interruption then breaks in. The tests check that the deed still counts and that its animation
 * is not replayed.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;

/// Lets go of an icon over the door, and leaves the stage that this starts under way.
void drop_on_door(Play& play, const std::string& icon) {
    // Ends on the release with no settle, so callers can break in at once.
    play("down panel_mc." + icon + "\nmove 445,230\nup 445,230");
}

TEST(door7_3, AnyTwoTilesSwapAndGlowUntilTheRelease) {
    Play play("door7_3");
    play("tap pMc12\ntap b1");
    EXPECT_TRUE(play.clip("b1").glows());
    play("tap b1");
    EXPECT_FALSE(play.clip("b1").glows());

    // b1 and b30 are still glowing 390 after the release, when b6 is pressed. Once all is settled
    // b6 must not glow, so its press picked nothing.
    play("tap b1\ndown b30\nup b30\nwait 390\ndown b6\nup b6");
    EXPECT_TRUE(play.clip("b1").glows() && play.clip("b30").glows());
    play("settle");
    for (const char* tile : {"b1", "b6", "b30"}) EXPECT_FALSE(play.clip(tile).glows()) << tile;
    EXPECT_TRUE(play.clip("b1").overlaps(play.clip("m30")));
    EXPECT_TRUE(play.clip("b30").overlaps(play.clip("m1")));
}

TEST(door7_3, TheLastSwapCountsThoughTheViewIsLeftAndTheSlabRisesOnce) {
    Play play("door7_3");
    play.solve_until("seen_c1");
    // Four pairs of presses, the last released without a settle, so the view is left while that
    // swap is still under way.
    play("tap pMc13\ntap b1\ntap b6\ntap b2\ntap b4\ntap b3\ntap b6\ntap b5\ndown b6\nup b6");
    play.clip("gameMc").goto_and_stop("s1");
    // The code counts at once, while seen_c2 waits for the slab, and input stays locked in
    // between.
    play("expect code_c2\nwait 500\nexpect !seen_c2");
    EXPECT_TRUE(play.session.locked());
    play("settle\nexpect seen_c2\ntap pMc12");

    play.clip("gameMc").goto_and_stop("s1");
    // On the second arrival the door is already at its raised frame and input is free, so the slab
    // does not rise again.
    EXPECT_EQ(play.clip("door").frame(), 66);
    EXPECT_FALSE(play.session.locked());
}

TEST(door7_3, TheDoorTakesItsObjectsInOrderAndRemembersADropCutShort) {
    Play play("door7_3");
    play.solve_until("h1");
    play("drag panel_mc.obj2 door\nexpect !h2");

    drop_on_door(play, "obj1");
    play.clip("gameMc").goto_and_stop("s12");
    play("expect !seen_c3\nhome");
    // The drop was cut off before seen_c3, but going home finds the door as if it had run its
    // course.
    EXPECT_EQ(play.clip("door").frame(), 76);

    drop_on_door(play, "obj2");
    play.interrupt();
    play("expect label=gover");
}

} // namespace
