/*
 * Checks the puzzles of door1 and the order they impose: the ladder before the pot, the open glass
 * before the clock's hands, the clock before the code, and the code before the wheel lets the ball
 * out.
 */
#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::Play;

constexpr auto key_in_the_code = "tap BN5\ntap BN3\ntap BN5\ntap BN1\ntap ok";

TEST(door1, ThePotIsOutOfReachUntilTheLadderIsUpAndTheLadderStaysUp) {
    Play play("door1");
    play("tap ladder 2\ntap pot\nexpect !seen_c1\nexpect !seen_c2");
    play("tap ladder\nexpect seen_c1\ntap ladder 2");
    EXPECT_EQ(play.clip("ladder").frame(), 4);
    play("tap pot\nexpect seen_c2");

    play.interrupt();
    EXPECT_EQ(play.clip("ladder").frame(), 4);
    EXPECT_EQ(play.clip("pot").label(), "end");
}

TEST(door1, APressRestartsThePouringUntilTheHingeIsOiledAndThenCutsItShort) {
    Play play("door1");
    // A press 300 into the pouring starts it again, which shows as frame 2. Once seen_c2 is set, a
    // press jumps to the end instead.
    play("tap ladder 3\ndown pot\nup pot\nwait 300\ndown pot\nup pot");
    EXPECT_EQ(play.clip("pot").frame(), 2);
    play("wait 600\nexpect seen_c2\ndown pot\nup pot");
    EXPECT_EQ(play.clip("pot").label(), "end");
}

TEST(door1, TheClockTakesOnlyHandsAndOnlyWithItsGlassOpen) {
    Play play("door1");
    play("tap obj_mc1\ntap obj_mc4\ndrag panel_mc.obj1 clock\nexpect !h1");
    play("tap ladder 3\ntap pot\ndrag panel_mc.obj4 clock\ndrag panel_mc.obj1 colors\nexpect !h4\nexpect !h1");
    play("drag panel_mc.obj1 clock\nexpect h1\nexpect !seen_c3");
    EXPECT_TRUE(play.shows("clock.obj1"));
    EXPECT_FALSE(play.shows("clock.obj2"));
}

TEST(door1, TheCodeIsRefusedBeforeTheClockShowsItAndAnErrorMustBeCleared) {
    Play play("door1");
    play.solve_until("h1");
    play(key_in_the_code);
    EXPECT_EQ(play.clip("Txt1").text(), "error");

    play("drag panel_mc.obj1 clock");
    // The clock now shows the code, but the error from the first attempt still blocks it until BNX
    // is tapped.
    play(key_in_the_code);
    play("expect !code_c3\ntap BNX");
    play(key_in_the_code);
    play("expect code_c3\nexpect seen_c5");
}

TEST(door1, TheBallPassesAHalfCoveredHoleAndComesRoundAgain) {
    Play play("door1");
    play.solve_until("code_c3");
    play("tap wheel 19\nexpect label=s1");
    play(key_in_the_code);
    // The 19 taps before and these 10 make 29, one full turn back to frame 1. From there 18 taps
    // are one short, and the 19th reaches frame 20, which the ball passed earlier without the
    // code.
    play("tap wheel 10");
    EXPECT_EQ(play.clip("wheel").frame(), 1);
    play("tap wheel 18\nexpect label=s1\ntap wheel\nexpect label=gover");
}

TEST(door1, TheCodeAloneDoesNotOpenTheDoor) {
    Play play("door1");
    // obj4 is not taken here, so nothing has been used on colors. The code is accepted, yet the
    // same 19 taps on the wheel do not end the level.
    play("tap obj_mc1\ntap obj_mc2\ntap obj_mc3\ntap ladder 3\ntap pot");
    play("drag panel_mc.obj3 clock\ndrag panel_mc.obj2 clock\ndrag panel_mc.obj1 clock");
    play(key_in_the_code);
    play("expect seen_c5\ntap wheel 19\nexpect label=s1");
}

} // namespace
