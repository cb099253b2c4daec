/*
 * Plays short scripts in real levels and checks the inventory panel: the flight of a taken object,
 * stacks, paging, drags and notices. Each test starts a Play on one package, sends it pointer and
 * wait commands, and then reads clips, held objects, sounds or the log.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using testing::ElementsAre;

// Maps the slot's own origin to the stage and compares it with the centre of the icon, allowing 6
// units on each axis.
void expect_on_slot(Play& play, const std::string& icon, int slot) {
    const runtime::Point wanted = play.clip("panel_mc.ref" + std::to_string(slot)).to_stage()(runtime::Point{});
    const runtime::Point actual = play.clip("panel_mc." + icon).bounds().centre();
    EXPECT_NEAR(actual.x, wanted.x, 6) << icon;
    EXPECT_NEAR(actual.y, wanted.y, 6) << icon;
}

TEST(Inventory, ATakeInARoomIsShownOffAndLocksInputUntilItArrives) {
    Play play("door1");
    play("down obj_mc4\nup 400,60\nwait 500");
    const runtime::Rect shown = play.clip("obj_mc4").picture_bounds();
    EXPECT_NEAR(shown.centre().x, 450, 0.1);
    EXPECT_NEAR(shown.centre().y, 240, 0.1);
    EXPECT_NEAR(std::max(shown.width, shown.height), 100, 0.1);
    // With the 500 before, this makes 1201: input is still locked and the icon absent. One unit
    // more ends the flight.
    play("wait 701");
    EXPECT_TRUE(play.session.locked());
    EXPECT_FALSE(play.shows("panel_mc.obj4"));
    play("wait 1");
    EXPECT_FALSE(play.session.locked());
    expect_on_slot(play, "obj4", 1);
    play("home");
    EXPECT_FALSE(play.shows("obj_mc4"));
}

TEST(Inventory, AStackSharesASlotAndCountsAlsoAfterAResume) {
    Play play("door1");
    play("tap obj_mc2\ntap obj_mc4\ntap obj_mc1");
    for (int visit = 0; visit < 2; ++visit, play.interrupt()) {
        // The loop interrupts the play between its passes, so this runs once on the live state and
        // once after a resume. The stack keeps the slot of its first object, though obj1 was taken
        // after obj4.
        EXPECT_THAT(play.held(), ElementsAre(Strings{"obj2", "obj1"}, Strings{"obj4"}));
        EXPECT_EQ(play.clip("ref1.txt").text() + '/' + play.clip("ref1.txt1").text(), "2/3");
        EXPECT_EQ(play.clip("ref2.txt").text(), "");
    }
}

TEST(Inventory, IconsRestOnTheirSlotsThoughPagingOverlapsAUseUpAndADrag) {
    Play play("door4");
    play("tap obj_mc1\ntap obj_mc3\ntap obj_mc4\ntap pMc15");
    play("down panel_mc.obj1\nup 400,60");
    play("down nex_mc\nup nex_mc\ndown panel_mc.obj3\nmove 300,300\nwait 200");
    EXPECT_NEAR(play.clip("panel_mc.obj3").position().y, 300, 0.01);
    play("up web1\nsettle");
    EXPECT_THAT(play.held(), ElementsAre(Strings{"obj1"}, Strings{"obj4"}));
    // Using up obj3 closes the gap, so obj4 moves from the third slot to the second.
    expect_on_slot(play, "obj1", 1);
    expect_on_slot(play, "obj4", 2);
}

TEST(Inventory, HasTenPagesAndIgnoresAPressDuringAMove) {
    Play play("door1");
    EXPECT_FALSE(play.shows("pre_mc"));
    // Nine presses, of which the second falls into a move and is ignored, make eight moves. The
    // next tap is the ninth move and reaches page ten, at 9 times 270, or 2430.
    play("down nex_mc\nup nex_mc\nwait 500\ntap nex_mc\ntap nex_mc 7");
    EXPECT_TRUE(play.shows("nex_mc"));
    play("tap nex_mc");
    EXPECT_FALSE(play.shows("nex_mc"));
    EXPECT_EQ(play.session.take_events().log.back(), "dy :-2430");
}

TEST(Inventory, ADragThatIsCutShortIsAMissAndTheNextOneWorks) {
    Play play("door1");
    play("tap obj_mc4");
    play.sounds();
    // The deactivation ends the drag as a miss, so the release over the right target that follows
    // must not count.
    play("down panel_mc.obj4\nmove colors\ndeactivate\nup colors\nexpect !h4");
    expect_on_slot(play, "obj4", 1);
    play("drag panel_mc.obj4 colors\nexpect h4");
    EXPECT_THAT(play.sounds(), ElementsAre("drag", "dropfail", "drag", "drop"));
}

TEST(Inventory, ADropOnTheRightPlaceFromTooFarMissesAndSaysWhy) {
    Play play("door4");
    play("tap obj_mc1\ndrag panel_mc.obj1 pMc13");
    EXPECT_FALSE(play.shows("reach_notice"));
    // obj1 belongs on board1, inside the view that pMc12 opens. Dropping it on pMc12 itself leaves
    // it unused but brings up the notice.
    play("drag panel_mc.obj1 pMc12\nexpect !h1");
    EXPECT_TRUE(play.shows("reach_notice"));
    play("tap pMc12");
    EXPECT_FALSE(play.shows("reach_notice"));
}

TEST(Inventory, OnlyAKeepsakeIsCalledOne) {
    Play play("door5");
    play("tap pMc18\ntap obj_mc8");
    EXPECT_TRUE(play.shows("keepsake_notice"));
    play("tap obj_mc10");
    EXPECT_FALSE(play.shows("keepsake_notice"));
}

TEST(Inventory, AChangeOfViewEndsADrag) {
    Play play("door4");
    // The drag begins before the view has changed to s12. The change sends the icon back to its
    // slot, so the release over board1 uses nothing.
    play("tap obj_mc1\ndown pMc12\nup pMc12\ndown panel_mc.obj1\nmove 400,240\nwait 1\nexpect label=s12");
    expect_on_slot(play, "obj1", 1);
    play("up board1\nexpect !h1\ndrag panel_mc.obj1 board1\nexpect h1");
}

} // namespace
