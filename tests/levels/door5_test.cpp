// The Submarine's valves, its keypad, and the two locks that use up the item they are on.

#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

/// Turns the selector to each valve in turn, and presses it.
void turn(Play& play, std::initializer_list<int> valves) {
    const Strings names{"one", "two", "three", "four", "five"};
    for (const int valve : valves) {
        // Adding 5 keeps the difference positive before the remainder is taken. From frame 4 to
        // valve 2 it gives (2 - 4 + 5) % 5 = 3 taps: 5, 1, 2.
        const int taps = (valve - play.clip("adju").frame() + 5) % 5;
        for (int tap = 0; tap < taps; ++tap) play("tap adju");
        // Valves count from 1 and the names from 0, so each number must lie between 1 and 5.
        play("tap " + names[valve - 1]);
    }
}

// An empty code comes down to a lone tap on ok.
void enter_code(Play& play, const std::string& code) {
    for (const char digit : code) play(std::string("tap BN") + digit);
    play("tap ok");
}

/// Plays the steps of the solution from the one with condition `first` up to the one with `last`.
void solve_between(Play& play, const std::string& first, const std::string& last) {
    // Kept in a local because the iterators and the span below point into it while the player
    // runs.
    const auto solution = solution_of("door5");
    const auto step = [&](const std::string& condition) {
        return std::ranges::find_if(solution, [&](const playtest::Command& command) {
            // The space after the condition makes the match exact: without it, a search for t1
            // would also find t10.
            return command.text().starts_with("step " + condition + " ");
        });
    };
    // The step with last is not played. The step with first must exist and come no later than
    // last, as the two iterators bound one span.
    play.player.run(std::span(step(first), step(last)));
    play("home");
}

TEST(door5, ValvesAreDeadUntilTheDuctIsOpen) {
    Play play("door5");
    play("tap pMc21");
    for (const char* control : {"adju", "one", "five"}) EXPECT_FALSE(play.clip(control).has_handler()) << control;
}

TEST(door5, OnlyTheSelectedValveTurns) {
    Play play("door5");
    // Stops just ahead of the step that sets code_c6, with the duct already open.
    play.solve_until("code_c6");
    play("tap pMc21");
    play.sounds();

    // The selector is on valve one here, so pressing two makes a single sound and leaves its frame
    // alone. Valve one below makes two sounds and turns.
    play("tap two");
    EXPECT_EQ(play.clip("two").frame(), 1);
    EXPECT_EQ(play.sounds(), Strings{"button2"});

    play("tap one");
    EXPECT_EQ(play.clip("one").frame(), 2);
    EXPECT_EQ(play.sounds(), (Strings{"button2", "button2"}));

    // Five taps bring the selector full circle back to valve one, whose second turn shuts it
    // again.
    play("tap adju 5\ntap one");
    EXPECT_EQ(play.clip("one").frame(), 1);
}

TEST(door5, AValveCountsOnlyWhenOpenedInItsTurn) {
    Play play("door5");
    play.solve_until("code_c6");
    play("tap pMc21");
    // The first three of the order 5, 2, 1, 3, 4. Going home must drop them, or the next two
    // presses would complete it.
    turn(play, {5, 2, 1});
    play("home\ntap pMc21");
    turn(play, {3, 4});
    EXPECT_FALSE(play.holds("code_c6")) << "progress outlived the visit";

    // Three and four stand open too early, so this only shuts them.
    turn(play, {5, 2, 1, 3, 4});
    EXPECT_FALSE(play.holds("code_c6"));

    // Shutting a valve that has counted loses nothing.
    turn(play, {5, 3, 4});
    // Valve 5 was shut by the last round, yet 3 and 4 now opened after 5, 2 and 1, so the order is
    // complete. The lock goes by the order of opening and not by which valves stand open at the
    // end.
    EXPECT_TRUE(play.holds("code_c6"));
}

TEST(door5, SolvedValvesTakeNoMorePresses) {
    Play play("door5");
    play.solve_until("code_c6");
    play("tap pMc21");
    // Measured before solving, so that the press below can go to a plain point on the stage
    // instead of a named clip.
    const runtime::Rect valve = play.clip("four").bounds();
    turn(play, {5, 2, 1, 3, 4});
    play.sounds();

    play("down " + std::to_string(int(valve.x + valve.width / 2)) + "," +
         std::to_string(int(valve.y + valve.height / 2)));
    EXPECT_EQ(play.sounds(), Strings{});
    EXPECT_EQ(play.clip("__141").frame(), 25);
}

TEST(door5, KeypadWantsExactlyTheShipsSignalOnceThatHasBeenSeen) {
    Play play("door5");
    // Begins at t10, so the steps before it are skipped, and with them the sight of the signal.
    // The right code must then fail.
    solve_between(play, "t10", "code_c4");
    play("tap pMc22");
    enter_code(play, "6750");
    EXPECT_FALSE(play.holds("code_c4"));

    play.solve_until("code_c4");
    play("tap pMc22");
    // Covers no digits, one too few, one too many, a leading zero and the code typed twice, so
    // neither a prefix nor an equal number may pass.
    for (const char* wrong : {"", "675", "67500", "06750", "67506750"}) {
        enter_code(play, wrong);
        // The display is emptied after each failure, so the next try starts from nothing.
        EXPECT_EQ(play.clip("Txt1").text(), "") << wrong;
    }
    enter_code(play, "6750");
    EXPECT_TRUE(play.session.won());
}

TEST(door5, ASolvedKeypadLeadsToTheEndingAfterAnInterruption) {
    Play play("door5");
    play.solve_until("code_c4");
    // The last press is a bare down and up, so the interruption comes before anything that follows
    // the right code has settled.
    play("tap pMc22\ntap BN6\ntap BN7\ntap BN5\ntap BN0\ndown ok\nup ok");
    play.interrupt();
    // The code is kept and the game is back in s1, from where the hot spot alone leads to the win.
    play("expect code_c4\nexpect label=s1\ntap pMc22");
    EXPECT_TRUE(play.session.won());
}

TEST(door5, ARewardLeftInAWindowIsNotLost) {
    for (const int reward : {3, 4}) {
        for (const bool interrupted : {false, true}) {
            const std::string number = std::to_string(reward);
            SCOPED_TRACE("object " + number + (interrupted ? ", game stopped" : ", window closed"));
            Play play("door5");
            for (const playtest::Command& command : solution_of("door5")) {
                // Stops right before the reward would be taken, which leaves it lying in the open
                // window.
                if (command.text() == "tap obj_mc" + number) break;
                // Step lines are replaced by going home, so each step starts from there.
                play(command.is_step() ? "home" : command.text());
            }
            ASSERT_TRUE(play.shows("obj_mc" + number));
            if (interrupted)
                play.interrupt();
            else
                play("tap close_btn");
            // One slot with one icon: the reward has arrived, and nothing else is left over.
            EXPECT_EQ(play.held(), std::vector<Strings>{{"obj" + number}});
        }
    }
}

TEST(door5, TheFourShellsShareASlot) {
    Play play("door5");
    play("tap pMc12\ntap obj_mc6\nhome\ntap pMc14\ntap obj_mc7\nhome\ntap pMc18\ntap obj_mc8\nhome\ntap pMc13\ntap "
         "obj_mc9");
    ASSERT_EQ(play.held().size(), 1U);
    // Four objects from four different places, yet a single slot with four icons.
    EXPECT_EQ(play.held().front().size(), 4U);
}

} // namespace
