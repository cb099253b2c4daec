// The Observatory's planet board, its desk, and its way out.

#include "levels/door12/tile_board.hpp"
#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using door12::Cell;
using door12::TileBoard;

/// Every tile in its row, with tile 18 above the pocket.
TileBoard sorted_board() {
    TileBoard board;
    // Tiles are numbered from 1 and the cells from 0.
    for (int tile = 1; tile <= TileBoard::tiles; ++tile) board.put(tile, TileBoard::cells()[tile - 1]);
    return board;
}

// Opens the board and makes every slide of the solution except the closing one, of tile 19. The
// order is fixed, since a tile can move only into a cell that is free by then. The board must not
// have been touched since the view was opened.
void slide_all_but_the_last(Play& play) {
    play("tap pMc19");
    for (const int tile : {19, 16, 13, 17, 15, 20, 17, 11, 8, 7, 5, 8, 7, 5, 1, 6, 3, 4, 6, 3, 4, 10, 14, 18, 16})
        play("tap b" + std::to_string(tile));
    play("expect !code_c1");
}

TEST(door12, TilesSlideOnlyIntoAFreeNeighbour) {
    TileBoard board = sorted_board();
    for (const int tile : {1, 13, 16, 17, 19, 20}) EXPECT_FALSE(board.slide(tile)) << tile;
    EXPECT_EQ(board.slide(18), TileBoard::pocket);
    EXPECT_FALSE(board.solved());
    // Tile 12 lies at {3, 2}, diagonal to the cell {4, 3} that tile 18 has just left, and a
    // diagonal is no neighbour.
    EXPECT_FALSE(board.slide(12));
    EXPECT_EQ(board.slide(18), (Cell{4, 3}));
    EXPECT_TRUE(board.solved());
}

TEST(door12, OnlyTheRowOfATileMatters) {
    TileBoard board = sorted_board();
    // Tiles 1 and 5 change places within the first row, which keeps the board solved. Below, 5 and
    // 6 change places across two rows, which does not.
    board.put(1, {1, 5});
    board.put(5, {1, 1});
    EXPECT_TRUE(board.solved());
    board.put(5, {2, 1});
    board.put(6, {1, 1});
    EXPECT_FALSE(board.solved());
}

TEST(door12, BoardTakesOneSlideAtATimeAndStartsOverWhenLeft) {
    Play play("door12");
    play("tap pMc19");
    const auto on = [&](const char* tile, const char* cell) { return play.clip(tile).overlaps(play.clip(cell)); };
    play.sounds();
    // The press on b16 comes while b19 is still sliding out of m43, and is ignored. Repeated after
    // the slide, it moves b16 there.
    play("down b19\nup b19\nwait 290\ndown b16\nup b16\nsettle");
    EXPECT_TRUE(on("b19", "m53"));
    EXPECT_FALSE(on("b16", "m43"));
    play("tap b16");
    EXPECT_TRUE(on("b16", "m43"));
    EXPECT_EQ(play.sounds(), Strings{});
    play("home\ntap pMc19");
    // Leaving the view has dropped both slides, so b19 is back on m43.
    EXPECT_TRUE(on("b19", "m43"));
}

TEST(door12, WinningSlideCountsWhenTheViewIsLeftAtOnce) {
    Play play("door12");
    slide_all_but_the_last(play);
    // At 20 into the last slide the code is not yet set. Going back must complete the slide, not
    // discard it.
    play("down b19\nup b19\nwait 20\nexpect !code_c1\ntap bck_btn\nexpect label=s1\nexpect code_c1");
    play("tap pMc19\ntap obj_mc1\nexpect t1");
}

TEST(door12, ChartIsSilentAndUsesUpTheAstrolabe) {
    Play play("door12");
    play.solve_until("code_c2");
    play("tap pMc13");
    play.sounds();
    play("tap b1");
    EXPECT_EQ(play.clip("b1").frame(), 2);
    EXPECT_EQ(play.sounds(), Strings{});
    EXPECT_EQ(play.held(), std::vector<Strings>{{"obj1"}});
    play.solve_until("code_c3");
    EXPECT_TRUE(play.held().empty());
}

TEST(door12, FinishesWhenResumedDuringTheEnding) {
    Play play("door12");
    play.solve_until("label=gover");
    play("down panel_mc.obj6\nmove mdoor\nup mdoor\nexpect h6");
    // The drop is recorded as h6 before the interruption, and the ending must then finish without
    // further input.
    play.interrupt();
    play("settle\nexpect label=gover");
}

} // namespace
