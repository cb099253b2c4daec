/*
 * Plays door6 along its solution and steps aside where an item could be lost or used too soon:
 * rewards left in windows, a lantern not yet lit, a matchbox, an owl and a crowded inventory.
 * WindowLock describes the two window locks as data, so one test can run both, each closed and
 * interrupted. Several tests then finish the level to show that it can still be won.
 */
#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::Play;

/// A lock in an examine window, whose item is gone as soon as it opens.
struct WindowLock {
    // Condition handed to solve_until, which stops just ahead of that step so that the taps are
    // the next thing to do.
    std::string step;
    std::string taps;
    std::string item;
    // Icon that must reach the inventory even when nobody takes it from the window.
    std::string prize;
};

const WindowLock lantern{"t4", "tap panel_mc.obj8\ntap b1 3\ntap b2\ntap b3 2\ntap b4", "obj8", "obj4"};
const WindowLock moon_case{"t15", "tap panel_mc.obj14\ntap b2\ntap b3\ntap b5", "obj14", "obj15"};

// Searches inside every slot, because one slot can hold several icons.
bool carries(const Play& play, const std::string& icon) {
    return std::ranges::any_of(play.held(), [&](const auto& slot) { return std::ranges::count(slot, icon) > 0; });
}

TEST(door6, APrizeLeftInAWindowIsGivenOnClosingOrResuming) {
    for (const WindowLock& lock : {lantern, moon_case}) {
        for (const bool stopped : {false, true}) {
            SCOPED_TRACE(lock.item + (stopped ? " stopped" : " closed"));
            Play play("door6");
            play.solve_until(lock.step);
            play(lock.taps);
            // The lock is open but its prize still lies in the window, so any later gain comes
            // from closing or interrupting.
            ASSERT_FALSE(carries(play, lock.prize));
            if (stopped) play.interrupt();
            play("home");
            EXPECT_FALSE(carries(play, lock.item));
            EXPECT_TRUE(carries(play, lock.prize));
            // The rest of the solution has to work from here, although the prize was not taken by
            // hand.
            EXPECT_TRUE(play.solve());
        }
    }
}

TEST(door6, TheLanternIgnoresItsCodeUntilItIsLit) {
    Play play("door6");
    // Ends before h9, so the code is entered correctly but with the fireflies still missing.
    play.solve_until("h9");
    play(lantern.taps);
    EXPECT_FALSE(play.holds("code_c2"));
}

TEST(door6, TheMatchboxIsKeptUntilItsMatchIsTaken) {
    Play play("door6");
    play.solve_until("t11");
    EXPECT_TRUE(carries(play, "obj10"));
    play("tap panel_mc.obj10\ntap obj_mc11\nhome");
    EXPECT_FALSE(carries(play, "obj10"));
}

TEST(door6, TheOwlWantsItsSpectaclesBeforeItsBook) {
    Play play("door6");
    play.solve_until("h15");
    play("drag panel_mc.obj17 owl");
    EXPECT_FALSE(play.holds("h17"));

    play("drag panel_mc.obj15 owl");
    // The spectacles are not offered again below, so obj17 is accepted only if their drop survived
    // the interruption.
    play.interrupt();
    EXPECT_FALSE(play.shows("obj_mc16"));
    play("drag panel_mc.obj17 owl\ntap obj_mc16");
    // Both gifts are used up, which leaves obj16 alone.
    EXPECT_EQ(play.held(), std::vector<testing_support::Strings>{{"obj16"}});
}

TEST(door6, IsWonWithItemsOnTwoInventoryPages) {
    Play play("door6");
    // Gathers things without using them, to fill more slots than one inventory page shows.
    play("tap pMc12\ntap obj_mc9\ntap obj_mc1\nhome\n"
         "tap pMc20\ntap obj_mc5\ntap obj_mc17\nhome\n"
         "tap pMc17\ntap obj_mc10\ntap obj_mc12\nhome\n"
         "tap pMc14\nhome\n"
         "tap pMc15\ntap b1 3\ntap b2 2\ntap b3 4\ntap b4\ntap obj_mc8\nhome\n"
         "tap panel_mc.obj10\ntap Symbol3copy2_118\ntap obj_mc11");
    EXPECT_EQ(play.held().size(), 8U);

    // The lantern is on the second page, and its fireflies on the first.
    play("home\ntap panel_mc.obj8\ndrag panel_mc.obj9 ora");
    // Shows that an item dragged from the other page reached the open lantern.
    EXPECT_TRUE(play.holds("seen_c2"));
    EXPECT_TRUE(play.solve());
}

} // namespace
