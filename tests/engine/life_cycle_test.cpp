/*
 * Follows a level from its start screen through play, pause, saving, resuming and a new game,
 * checking the input lock and the looping sound on the way. Scripts drive a Play, and the label
 * tells which view the level shows. The last test covers a dial that stops at its end.
 */
#include "engine/level_record.hpp"
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;

TEST(LifeCycle, PlayFadesIntoTheFirstRoomAndSavesFromThenOn) {
    Play play;
    play("enter 1");
    EXPECT_FALSE(play.shows("resume_btn"));
    // Counted from the press, the label is start at 300, init at 301 and s1 at 402. Below, input
    // is still locked at 652 and free at 653.
    play(
        "down play_btn\nup 400,60\nwait 300\nexpect label=start\nwait 1\nexpect label=init\nwait 101\nexpect label=s1");
    play("wait 250");
    EXPECT_TRUE(play.session.locked());
    play("wait 1");
    EXPECT_FALSE(play.session.locked());
    EXPECT_TRUE(play.records.read("door1", engine::record_name).is_null());
    // Level 4 has no save of its own, so the resume button must stay hidden there and appear only
    // back in level 1.
    play("wait 850\nenter 4");
    EXPECT_FALSE(play.shows("resume_btn"));
    play("enter 1");
    EXPECT_TRUE(play.shows("resume_btn"));
}

TEST(LifeCycle, ASaveDuringATakeFlightHoldsTheObjectAndANewGameForgetsIt) {
    Play play("door1");
    play("down obj_mc4\nwait 1000");
    ASSERT_TRUE(play.session.locked());
    // The resume falls into the flight: an object counts as held from the press on, not from its
    // arrival.
    play.resume();
    EXPECT_EQ(play.held(), std::vector<Strings>{{"obj4"}});
    play("enter 1\ntap play_btn\nexpect !t4");
    EXPECT_TRUE(play.held().empty());
}

TEST(LifeCycle, PlayAgainStartsAfreshAndContinueFinishes) {
    Play play("door1");
    ASSERT_TRUE(play.solve());
    EXPECT_EQ(play.session.speaker().loops(), 0U);
    play("tap playAgain\nexpect label=start");
    EXPECT_FALSE(play.shows("resume_btn"));
    play("tap play_btn\nexpect !t1");
    ASSERT_TRUE(play.solve());
    play("tap continue_btn\nexpect screen=level");
}

TEST(LifeCycle, BackLeadsToTheRoomAndCloseToWhereTheWindowWasOpened) {
    Play play("door4");
    EXPECT_FALSE(play.shows("bck_btn"));
    play("tap obj_mc4\ntap pMc13\ntap panel_mc.obj4\nexpect label=s44");
    EXPECT_FALSE(play.shows("bck_btn") || play.shows("settings") || play.shows("panel_mc.obj4"));
    // Closing the item window returns to the view in which it was opened, s13 here and s1 below.
    // Back leads from the settings to the room s1, although they were opened from s13.
    play("tap gameMc.close_btn\nexpect label=s13\ntap settings\nexpect label=s92\ntap bck_btn\nexpect label=s1");
    play("tap panel_mc.obj4\ntap gameMc.close_btn\nexpect label=s1");
}

TEST(LifeCycle, AClipThatLeavesInTheMiddleOfItsAnimationGivesInputBack) {
    Play play("door4");
    play("tap obj_mc1\ntap pMc12\ndown panel_mc.obj1\nup board1\nwait 200");
    ASSERT_TRUE(play.session.locked());
    play.session.gameMc()->goto_and_stop("s1");
    EXPECT_FALSE(play.session.locked());
}

TEST(LifeCycle, AMuteOutlastsAPauseAndOnlyOneLoopEverPlays) {
    Play play("door1");
    const auto loops_after = [&](const char* script) {
        play(script);
        return play.session.speaker().loops();
    };
    EXPECT_EQ(loops_after("tap settings\ntap pause_mc"), 0U);
    // While the game is paused the back button cannot be tapped, and the script fails.
    EXPECT_THROW(play("tap bck_btn"), playtest::Failure);
    EXPECT_EQ(loops_after("tap playMc"), 1U);
    // The mute comes before the pause, so playing on must not bring the loop back.
    EXPECT_EQ(loops_after("tap mute_mc\ntap pause_mc\ntap playMc\ntap bck_btn\ntap settings"), 0U);
    EXPECT_EQ(play.clip("gameMc.mute_mc").frame(), 2);
    EXPECT_EQ(loops_after("tap mute_mc"), 1U);
    EXPECT_EQ(loops_after("deactivate\ntap mute_mc"), 0U);
    EXPECT_EQ(loops_after("enter 1\nhome"), 1U);
}

TEST(DialLock, ADialStopsAtItsEndSaysSoAndStartsAfreshOnTheNextVisit) {
    Play play("door4");
    play("tap pMc17");
    const int faces = play.clip("b5").frames();
    // With 10 faces, 8 taps lead from frame 1 to frame 9, one short of the end. Of the three taps
    // that follow, the first reaches frame 10 and the others must not turn the dial round to 1.
    play("tap b5 " + std::to_string(faces - 2));
    EXPECT_FALSE(play.shows("dial_notice"));
    play("tap b5 3");
    EXPECT_EQ(play.clip("b5").frame(), faces);
    EXPECT_TRUE(play.shows("dial_notice"));
    play("tap bck_btn\ntap pMc17");
    EXPECT_EQ(play.clip("b5").frame(), 1);
    EXPECT_FALSE(play.shows("dial_notice"));
}

} // namespace
