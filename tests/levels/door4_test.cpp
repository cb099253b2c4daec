/*
 * Plays door4 to the points where an item changes hands or a lock is tried, then checks the
 * inventory and flags. Several tests stop or resume the game at such a point, to show that an item
 * is given once and that placed scraps stay placed. The inventory is read through items, which
 * ignores how things are grouped into slots.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using testing::ElementsAre;

/// Everything in the inventory, whatever its slot.
Strings items(const Play& play) {
    Strings all;
    for (const Strings& slot : play.held()) all.insert(all.end(), slot.begin(), slot.end());
    return all;
}

// The number after a name is how often it is tapped, and a name without one is tapped once.
const std::string set_chest_dials = "tap pMc16\ntap b1\ntap b2 3\ntap b3 5\ntap b4 2\ntap b5 4";

TEST(door4, GivesTheHatchetOnceThoughTheGameStoppedWhileTheRollWasBeingCut) {
    Play play("door4");
    // The wait ends after the drop has been recorded as h1 but before the hatchet is handed over.
    play("tap obj_mc1\ntap pMc12\ndown panel_mc.obj1\nmove board1\nup board1\nwait 1500");
    play.resume();
    ASSERT_TRUE(play.holds("h1"));
    ASSERT_THAT(items(play), ElementsAre());

    // The second visit would add another obj2 if the gift were not remembered.
    play("tap pMc12\nhome\ntap pMc12\nhome");
    EXPECT_THAT(items(play), ElementsAre("obj2"));

    // Using obj2 takes it away, and coming back to pMc12 must not bring it back.
    play("tap obj_mc4\ntap panel_mc.obj4\ndrag panel_mc.obj2 coco\nhome\ntap pMc12");
    EXPECT_THAT(items(play), ElementsAre("obj4"));
}

TEST(door4, TheChestNeedsBothHalvesOfItsClue) {
    const std::string sweep = "tap obj_mc3\ntap pMc15\ndrag panel_mc.obj3 web1\nhome\n";
    const std::string read_log = "tap pMc18\nhome\n";
    const std::string look_at_web = "tap pMc15\nhome\n";
    // The first case lacks the log, the second looks at the web without sweeping it, and only the
    // third has both halves.
    for (const auto& [before, opens] :
         {std::pair{sweep, false}, {look_at_web + read_log, false}, {read_log + sweep, true}}) {
        Play play("door4");
        play(before + set_chest_dials);
        EXPECT_EQ(play.holds("code_c1"), opens) << before;
    }
}

TEST(door4, TheCoconutStaysUntilItsScrapIsTaken) {
    Play play("door4");
    play.solve_until("t10");
    EXPECT_THAT(items(play), testing::Contains("obj4"));
    // Taking obj_mc10 is what finally removes obj4 from the inventory.
    play("tap panel_mc.obj4\ntap obj_mc10\nhome");
    EXPECT_THAT(items(play), testing::UnorderedElementsAre("obj3", "obj7", "obj10"));
}

TEST(door4, TheChartCaseShowsJustTheScrapsPlacedInIt) {
    Play play("door4");
    play.solve_until("h8");
    play.interrupt();
    play("tap pMc19");
    // The solution has placed scraps 9 and 10 by the time it reaches h8, so 7 and 8 must stay
    // hidden after the interruption.
    for (const int scrap : {7, 8, 9, 10})
        EXPECT_EQ(play.shows("board4.obj" + std::to_string(scrap)), scrap >= 9) << scrap;
    EXPECT_FALSE(play.shows("obj_mc11"));
}

} // namespace
