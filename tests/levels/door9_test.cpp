/*
 * Checks the clues, locks and key halves of door9 with short scripts that are joined in different
 * orders. Each test picks the pieces it needs, so a lock can be tried with its own clue, with the
 * clue of another lock, or with its reward left behind. Window scripts end with the window open,
 * and the test decides whether to close it or interrupt the game.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using testing::ElementsAre;

// This and the other pieces end with a line break, so they can be joined directly.
const std::string take_coach = "tap pMc12\ntap Symbol2copy5_105\ntap obj_mc1\nhome\n";
const std::string open_map = "tap pMc13\ntap raeheatj_311\nhome\n";
const std::string set_coach = "tap panel_mc.obj1\ntap b1 6\ntap b2 4\ntap b4 3\ntap b5\ntap b6 2\ntap b8 5\ntap b9 6\n";
const std::string read_tickets = "tap pMc14\nhome\n";
const std::string set_trunk = "tap pMc15\ntap b1 2\ntap b2 5\ntap b3 8\n";
const std::string set_lamp = "tap panel_mc.obj4\ntap b1 2\ntap b2\ntap b3 3\n";

TEST(door9, ALockOpensOnlyOnceItsOwnClueHasBeenSeen) {
    // Visits the same view as open_map but leaves out the second tap, so looking at it is not
    // enough.
    const std::string look_at_shutters = "tap pMc13\nhome\n";
    for (const auto& [script, outcome] : {
             // The tickets are the trunk's clue and the map the coach's, so each refused case
             // holds the wrong clue for a right setting.
             std::pair{take_coach + look_at_shutters + read_tickets + set_coach, "!code_c1"},
             {take_coach + open_map + set_coach, "code_c1"},
             {open_map + set_trunk, "!code_c2"},
             {read_tickets + set_trunk, "code_c2"},
         }) {
        Play play("door9");
        play(script);
        EXPECT_TRUE(play.holds(outcome)) << script;
    }
}

TEST(door9, AHalfKeyLeftInAWindowIsNotLostWithItsItem) {
    for (const auto& [script, half] : {
             std::pair{take_coach + open_map + set_coach, "obj2"},
             {read_tickets + set_trunk + "tap obj_mc4\n" + set_lamp, "obj3"},
         }) {
        Play closed("door9");
        closed(script + "home");
        // Exactly one slot with one icon, so the half is there and the item that held it is gone.
        EXPECT_THAT(closed.held(), ElementsAre(ElementsAre(half)));

        Play stopped("door9");
        stopped(script);
        stopped.interrupt();
        EXPECT_THAT(stopped.held(), ElementsAre(ElementsAre(half)));
    }
}

TEST(door9, ThePressKeepsOneHalfUntilTheOtherIsFound) {
    Play play("door9");
    play.solve_until("seen_c2");
    // Only obj2 is laid in the press, and the game is interrupted with the other half still to be
    // found.
    play("tap pMc17\ndrag panel_mc.obj2 board1");
    play.interrupt();
    play("tap pMc17");
    // The half has left the inventory and stays on the board, where it must still be after the
    // interruption.
    EXPECT_THAT(play.held(), ElementsAre());
    EXPECT_TRUE(play.shows("board1.obj2"));
    EXPECT_FALSE(play.shows("board1.obj3"));
    EXPECT_FALSE(play.shows("obj_mc5"));
    EXPECT_TRUE(play.solve());
}

} // namespace
