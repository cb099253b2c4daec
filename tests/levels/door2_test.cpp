/*
 * Drives the door2 level with scripted presses and checks its tile board and its skull lock. Play
 * loads the level, runs command text and answers questions about clips, sounds, flags and held
 * items. The board test reads where tiles lie against fixed marks, while the skull test replays
 * the level's own solution at speed to pin down when the lock opens.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;

bool lies_on(const Play& play, const std::string& tile, const std::string& mark) {
    return play.clip(tile).overlaps(play.clip(mark));
}

/// The solution's presses on the skull, with no time for the last pair to be released.
void lay_the_skull(Play& play) {
    Strings tiles;
    // Keeps just the solution's taps on names that begin with b, in their order, because the order
    // decides which tiles form a pair.
    for (const playtest::Command& command : solution_of("door2"))
        if (command.text().starts_with("tap b")) tiles.push_back(command.text(1));
    // The settle comes before each press and not after it, so the function returns straight after
    // the last release and the caller can time what follows.
    for (const std::string& tile : tiles) play("settle\ndown " + tile + "\nup " + tile);
}

TEST(door2, OnlyNeighboursSwapAndASelectionCannotBeWithdrawn) {
    Play play("door2");
    play("tap pMc12");
    // Diagonal, two apart, and the end of one row with the start of the next.
    play("tap b2\ntap b10\ntap b2\ntap b4\ntap b8\ntap b1");
    EXPECT_TRUE(lies_on(play, "b2", "m11"));
    EXPECT_TRUE(lies_on(play, "b8", "m14"));

    // The second tap leaves b2 picked, as its scale of 0.9 shows.
    play("tap b2 2");
    EXPECT_DOUBLE_EQ(play.clip("b2").scale(), 0.9);
    // Reading the sounds also empties the list, so the next check sees just those of the swap.
    play.sounds();
    // b1 completes the pair with the picked b2. No settle comes before b16, whose scale of 1 below
    // shows that it was not picked.
    play("down b1\nup b1\ntap b16");
    EXPECT_THAT(play.sounds(), testing::ElementsAre("button2", "button2"));
    EXPECT_TRUE(lies_on(play, "b1", "m11"));
    EXPECT_TRUE(lies_on(play, "b2", "m21"));
    for (const char* tile : {"b1", "b2", "b16"}) EXPECT_DOUBLE_EQ(play.clip(tile).scale(), 1) << tile;

    play("home\ntap pMc12");
    EXPECT_TRUE(lies_on(play, "b2", "m11"));
}

TEST(door2, TheSkullOpensOnlyOnceThePlaybillIsReadAndUsesItUp) {
    Play play("door2");
    play.solve_until("seen_c1");
    play("tap pMc12");
    lay_the_skull(play);
    // The right presses alone do nothing. Going home resets the tiles, so the skull has to be laid
    // again after the tap on obj2.
    play("settle\nexpect !code_c1\ntap panel_mc.obj2\nhome\ntap pMc12");
    lay_the_skull(play);
    // Brackets the delay after the last release: still shut at 300, open by 302.
    play("wait 300\nexpect !code_c1\nwait 2\nexpect code_c1\nsettle");
    EXPECT_THAT(play.held(), testing::IsEmpty());
    EXPECT_TRUE(play.shows("obj_mc3"));
}

} // namespace
