/*
 * Plays the lodge up to chosen flags and dials its number locks, to show that a right code counts
 * only once its gate holds, and that a wheel stops at its end until the scene is entered again.
 */
#include "tests/timed_level/lodge.hpp"

namespace {

TEST_F(TimedLevel, ALockRefusesItsCodeUntilItsWholeClueHasBeenSeen) {
    // Each is tried just before the last step that its gate needs.
    const std::array<const char*, 3> locks[] = {
        {"check1", "tap right_btn\ntap mv16\ntap n1 3\ntap n2 7\ntap n3 9", "check2"},
        {"check3", "tap right_btn\ntap mv17\ntap n1 9\ntap n2 6\ntap n3\ntap n4 5", "check4"},
        {"check7", "tap right_btn\ntap mv19\ntap n1 9\ntap n2 7\ntap n3 5", "check8"},
        {"pot2_hitted", "tap right_btn\ntap mv21\ntap n1 8\ntap n2 9\ntap n3 2\ntap n4 7", "check9"},
        {"dice3_hitted", "tap mv12\ntap n1 6\ntap n2 8\ntap n3 9", "check10"},
    };
    // A wheel starts on frame 1, so the taps are one less than the target: 3, 7 and 9 taps reach
    // frames 4, 8 and 10. The same dialling must fail first and succeed later.
    for (const auto& [last_step, dial, solved] : locks) {
        play.solve_until(last_step);
        play(dial);
        EXPECT_FALSE(play.holds(solved));
        play.solve_until(solved);
        play(dial);
        EXPECT_TRUE(play.holds(solved));
    }
    for (const char* used_up : {"Paper", "Pot1", "Pot2", "Dice1", "Dice2", "Dice3"})
        EXPECT_FALSE(holding(used_up)) << used_up;
}

TEST_F(TimedLevel, AWheelStopsAtItsEndAndSaysHowToResetIt) {
    play("tap mv12\ntap n2 10");
    EXPECT_FALSE(play.shows("notice"));
    play("tap n2 3");
    EXPECT_EQ(play.clip("n2").frame(), play.clip("n2").frames());
    EXPECT_TRUE(play.shows("notice"));
    play("tap back_btn\ntap mv12");
    EXPECT_EQ(play.clip("n2").frame(), 1);
    EXPECT_FALSE(play.shows("notice"));
}

} // namespace
