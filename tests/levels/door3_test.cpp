/*
 * Checks the turning tiles of door3, first as a bare TileGrid and then on the played stage, where
 * the same turns go to both and the grid says where each clip must come to rest. The remaining
 * tests follow the level past the puzzle: leaving and solving it, feeding the cat, and stopping
 * during the ending.
 */
#include "levels/door3/tile_grid.hpp"
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using door3::TileGrid;

// Thirty-five turns that solve the grid with the last one and not before, which lets the stage
// test replay them without the puzzle closing early.
constexpr std::array long_way{1, 1, 1, 2, 2, 2, 3, 3, 3, 5, 1, 1, 2, 2, 5, 1, 3, 3,
                              4, 4, 5, 3, 5, 2, 2, 2, 3, 3, 3, 4, 5, 3, 3, 4, 5};

/// A press on a turn button that does not wait for the tiles to arrive.
std::string quick_press(int block) {
    const std::string button = "c" + std::to_string(block);
    return "down " + button + "\nup " + button + "\nwait 60\n";
}

TEST(door3, TheGridIsSolvedOnlyOnceEveryTileIsInItsQuadrant) {
    TileGrid grid;
    for (const int block : long_way) {
        EXPECT_FALSE(grid.solved());
        grid.turn(block);
    }
    EXPECT_TRUE(grid.solved());
    int position = 0;
    // The tiles are listed in order of position, and the increment comes first: tile 6 must be at
    // position 1, tile 14 at position 2, and tile 1 at position 16.
    for (const int tile : {6, 14, 5, 4, 11, 3, 16, 9, 10, 8, 13, 7, 12, 2, 15, 1})
        EXPECT_EQ(grid.position_of(tile), ++position) << "tile " << tile;
}

TEST(door3, TilesComeToRestOnTheGridAfterQuickPresses) {
    Play play("door3");
    play("tap pMc12");
    const auto place_of = [&](int tile) { return play.clip("b" + std::to_string(tile)).position(); };
    std::map<int, runtime::Point> places;
    // Before the first turn tile n lies at position n, so this map also gives the coordinates of
    // position n later on.
    for (int tile = 1; tile <= TileGrid::tiles; ++tile) places[tile] = place_of(tile);

    TileGrid grid;
    // Includes block 1 twice running, so the same tiles are sent on again only 60 after the
    // previous press.
    for (const int block : {5, 1, 1, 5, 4, 2, 5, 3}) {
        play(quick_press(block));
        grid.turn(block);
    }
    play("settle");
    for (int tile = 1; tile <= TileGrid::tiles; ++tile) {
        EXPECT_NEAR(place_of(tile).x, places[grid.position_of(tile)].x, 0.01) << "tile " << tile;
        EXPECT_NEAR(place_of(tile).y, places[grid.position_of(tile)].y, 0.01) << "tile " << tile;
    }
}

TEST(door3, LeavingForgetsTurnsAndASolvedPuzzleTakesNoMore) {
    Play play("door3");
    // The turn of c5 must be forgotten on leaving, since long_way starts from the untouched grid.
    play("tap pMc12\ntap c5\nhome\ntap pMc12");
    for (const int block : long_way) play(quick_press(block));
    ASSERT_TRUE(play.holds("code_c1"));

    // The clip must have moved on after one more press, which shows that the press neither halted
    // nor restarted what solving began.
    const int frame = play.clip("Symbol15copy11_75").frame();
    play(quick_press(1));
    EXPECT_GT(play.clip("Symbol15copy11_75").frame(), frame);
    play("settle\nexpect seen_c1\ntap obj_mc10\nexpect t10");
}

TEST(door3, TheCatIsSeenToEatOnceAndItsWheelStaysOnOffer) {
    Play play("door3");
    play.solve_until("h10");
    // Stops 700 after the drop, while the clip is still playing and before obj_mc11 is on offer.
    play("down panel_mc.obj10\nmove cat\nup cat\nwait 700");
    EXPECT_TRUE(play.clip("xzdgzggzdzdgzdgzdg_68").playing());
    EXPECT_FALSE(play.shows("obj_mc11"));

    play("settle");
    play.interrupt();
    // Looks 50 after the press on bck_btn, without settling, so obj_mc11 is checked before the way
    // out has run its course.
    play("tap pMc12\ndown bck_btn\nwait 50");
    EXPECT_TRUE(play.shows("obj_mc11"));
}

TEST(door3, AGameStoppedDuringTheEndingGoesOnToWin) {
    Play play("door3");
    play.solve_until("label=gover");
    // The wait ends in view s2, short of gover, so the resume has to carry the ending on by
    // itself.
    play("down panel_mc.obj9\nmove door\nup door\nwait 6000\nexpect label=s2");
    play.resume();
    play("settle");
    EXPECT_TRUE(play.holds("label=gover"));
}

} // namespace
