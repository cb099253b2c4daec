// The Darkroom's own puzzles: the film safe, the bench, the camera and the torn photograph.

#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Drags the scraps from first to last, both included, each to the cell of its own number. The view
// with board4 must be open.
void lay_scraps(Play& play, int first, int last) {
    for (int scrap = first; scrap <= last; ++scrap)
        play("drag board4.b" + std::to_string(scrap) + " pic" + std::to_string(scrap));
}

TEST(door10, SafeStaysShutWhileAClueIsUnseen) {
    // Each script visits two of the three places pMc13, pMc14 and pMc15, so each clue is the
    // missing one once. The taps that follow are the right counts of 5, 6 and 4, which leaves the
    // clue as the only reason for the safe to stay shut.
    for (const char* visits :
         {"tap pMc13\nhome\ntap pMc14", "tap pMc13\nhome\ntap pMc15", "tap pMc14\nhome\ntap pMc15"}) {
        Play play("door10");
        play(visits);
        play("home\ntap pMc12\ntap mc1 5\ntap mc2 6\ntap mc3 4");
        EXPECT_FALSE(play.holds("code_c1")) << visits;
    }
}

TEST(door10, SafeWantsExactCountsInAnyOrderAndForgetsThemOnLeaving) {
    Play play("door10");
    play.solve_until("code_c1");
    play("tap pMc12\ntap mc1 6\ntap mc2 6\ntap mc3 4\nexpect !code_c1");
    // Leaving has set the counts back to zero. Here mc3 gets 4, mc1 gets 5 and mc2 gets 3 and 2,
    // one short of its 6, which the single tap below adds.
    play("home\ntap pMc12\ntap mc3 4\ntap mc2 3\ntap mc1 5\ntap mc2 2\nexpect !code_c1");
    play("tap mc2\nexpect code_c1");
    EXPECT_TRUE(play.shows("obj_mc4"));
}

TEST(door10, SafeButtonsAreSilentAndSpringBack) {
    Play play("door10");
    play("tap pMc12");
    play.sounds();
    play("down mc1\nup mc1\nwait 240");
    EXPECT_EQ(play.clip("mc1").frame(), 2);
    play("wait 20");
    EXPECT_EQ(play.clip("mc1").frame(), 1);
    EXPECT_EQ(play.sounds(), Strings{});
}

TEST(door10, BenchTakesItsThingsInOrderAndKeepsItsStage) {
    Play play("door10");
    play.solve_until("h6");
    // The bench has to come back from the save at the stage it had reached, and still turn down
    // obj2, whose turn has not come.
    play.interrupt();
    play("tap pMc16\ndrag panel_mc.obj2 board1\nexpect !h2");
    EXPECT_EQ(play.clip("board1").frame(), 104);
}

TEST(door10, CameraIgnoresTapsAndFilmUntilThePrintHangs) {
    Play play("door10");
    play.solve_until("h2");
    play("tap pMc17");
    play.sounds();
    play("tap board2.b1");
    EXPECT_EQ(play.clip("board2.b1").frame(), 1);
    EXPECT_EQ(play.sounds(), Strings{});
    play("drag panel_mc.obj4 board2\nexpect !h4");
}

TEST(door10, ScrapsInEachOthersCellsSolveNothing) {
    Play play("door10");
    play.solve_until("code_c5");
    // Scraps 1 and 2 lie swapped, so all nine cells get filled and still nothing is solved.
    play("tap pMc18\ndrag board4.b1 pic2\ndrag board4.b2 pic1");
    lay_scraps(play, 3, 9);
    play("expect !code_c5");
    // Scrap 1 is moved aside first, which frees pic2 for scrap 2. Only its own return to pic1
    // completes the picture.
    play("drag board4.b1 600,300\ndrag board4.b2 pic2\nexpect !code_c5");
    play("drag board4.b1 pic1\nexpect code_c5");
}

TEST(door10, AReleaseOverAnotherScrapPutsTheCarriedOneDown) {
    Play play("door10");
    play.solve_until("code_c5");
    play("tap pMc18");
    lay_scraps(play, 3, 9);
    // The second scrap lies so far to the left that it covers the point where the first is let go.
    play("drag board4.b2 250,173\ndrag board4.b1 220,173\nexpect code_c5");
}

TEST(door10, AScrapNeverRestsOutOfReachOrSticksToThePointer) {
    Play play("door10");
    play.solve_until("code_c5");
    play("tap pMc18");
    for (const std::string ending : {"move 20,240\nup 20,240", "move 790,10\nup 790,10", "move 125,470\nup 125,470"}) {
        play("down board4.b1\n" + ending);
        const runtime::Rect rest = play.clip("board4.b1").bounds();
        // The intersection equals the scrap's bounds only if the scrap lies wholly inside reach.
        EXPECT_EQ(rest.intersection(play.clip("reach").bounds()), rest) << ending;
        // The button is up by now, so this move must not carry the scrap along.
        play("move 400,240");
        EXPECT_EQ(play.clip("board4.b1").bounds(), rest) << ending;
    }
}

TEST(door10, AGameStoppedDuringTheEndingIsWon) {
    Play play("door10");
    play.solve_until("label=gover");
    // Stops 4000 after the drop, when h11 is set but the ending still runs. The resume must count
    // that as a win.
    play("down panel_mc.obj11\nmove sdoor\nup sdoor\nwait 4000\nexpect h11");
    play.resume();
    EXPECT_TRUE(play.session.won());
}

} // namespace
