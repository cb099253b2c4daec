// Held items, their close-ups and the boards that take them.

#include "tests/timed_level/lodge.hpp"

namespace {

TEST_F(TimedLevel, ATakenItemLeavesItsSceneAndTheRoom) {
    EXPECT_TRUE(play.shows("cgfngb_22"));
    play("tap mv1\ntap piece1\ntap back_btn");
    EXPECT_EQ(held(), Strings{"Piece1"});
    EXPECT_FALSE(play.shows("cgfngb_22"));
    play("tap mv1");
    EXPECT_FALSE(play.shows("piece1"));
}

// The drops fail for different reasons: released in the main scene, a board that lists badges, the
// right board but off its hit area, and drags cut short by leave or deactivate.
TEST_F(TimedLevel, AnItemThatIsNotPlacedGoesBackToItsPlace) {
    play("tap mv1\ntap piece1\nhome");
    const runtime::Point place = play.clip("Piece1").position();
    for (const char* script : {
             "drag Piece1 400,240",
             "tap mv10\ndrag Piece1 mchit2",
             "tap mv14\ndrag Piece1 150,240",
             "tap mv14\ndown Piece1\nmove mchit10\nleave\nup mchit10",
             "tap mv14\ndown Piece1\nmove mchit10\ndeactivate\nup mchit10",
         }) {
        SCOPED_TRACE(script);
        play(script);
        EXPECT_EQ(play.clip("Piece1").position(), place);
        play("expect !piece1_hitted\nhome");
    }
}

// The close-up opens from p23, so closing must restore the saved frame and not the main scene.
// While p16 shows, a press on Dice1 opens nothing.
TEST_F(TimedLevel, ACloseUpReturnsToItsSceneAndOpensNoOther) {
    play.solve_until("pot1_hitted");
    play("tap mv11\ntap dice1\ntap Pot2\nexpect label=p16\ndrag Dice1 mchit1\nexpect label=p16\nexpect !dice1_hitted");
    EXPECT_FALSE(play.shows("back_btn"));
    play("tap closebtn\nexpect label=p23");
}

// Closing returns the first placed pot in list order. With Pot2 placed that is Pot2, beside the
// unplaced Pot1; with both placed it is Pot1 alone.
TEST_F(TimedLevel, OnePlacedPotStaysInTheTrayToShowTheClueAgain) {
    play.solve_until("pot1_hitted");
    play("tap Pot2\ndrag Pot2 mchit1\ntap closebtn");
    EXPECT_TRUE(holding("Pot1") && holding("Pot2"));
    play("tap Pot1");
    EXPECT_TRUE(play.shows("door1.pot2") && !play.shows("door1.pot1"));
    EXPECT_FALSE(holding("Pot2"));
    play("drag Pot1 mchit1\ntap closebtn");
    EXPECT_TRUE(holding("Pot1") && !holding("Pot2"));
}

// Closing after 200 ms comes before the film sets its flag, so the next press plays it again. Once
// the flag is set, a press goes straight to the offer.
TEST_F(TimedLevel, ThePigComesBackUntilItsPieceIsTaken) {
    play("tap mv13\ntap pig\ndown Pig\nup 400,240\nwait 200\ntap closebtn\nexpect !anim_played1");
    play("tap Pig\nexpect anim_played1\ntap closebtn\ndown Pig\nup 400,240");
    EXPECT_TRUE(play.shows("piece9"));
    play("tap piece9\ntap closebtn");
    EXPECT_EQ(held(), Strings{"Piece9"});
}

TEST_F(TimedLevel, TheCuckooIsCalledOnceAndWaitsWithItsBadge) {
    play("tap right_btn\ntap mv22\ndown hit1\nup hit1\nwait 200");
    EXPECT_FALSE(play.clip("hit1").has_handler());
    play("tap back_btn\ntap mv22\ntap icon3");
    EXPECT_EQ(held(), Strings{"Icon3"});
}

TEST_F(TimedLevel, ABoardLeftBeforeItOpensIsOpenOnTheNextVisit) {
    play.solve_until("icon4_hitted");
    play("tap mv10");
    EXPECT_EQ(play.clip("door1.icon3").frame(), 2);
    drop("Icon4", "mchit2");
    EXPECT_FALSE(play.shows("piece7"));
    // The 200 ms check is still pending when the scene is left. It must end with its own board and
    // not play the one now showing.
    play("down back_btn\nup back_btn\ndown mv14\nup mv14\nwait 300");
    EXPECT_EQ(play.clip("door1").frame(), 1);
    play("home\ntap mv10\ntap piece7");
}

TEST_F(TimedLevel, ABoardOpensOnceHoweverManyChecksArePending) {
    play.solve_until("piece8_hitted");
    play("tap mv14");
    drop("Piece8", "mchit10");
    // Piece9 lands at 150 ms, so Piece8's check at 200 ms finds the board full and opens it. The
    // check at 350 ms must not send it back to frame 2.
    play("wait 150");
    drop("Piece9", "mchit10");
    int frame = 1;
    play.session.watcher = [&](playtest::Moment) {
        EXPECT_GE(play.clip("door1").frame(), frame);
        frame = play.clip("door1").frame();
    };
    play("settle");
    EXPECT_TRUE(play.shows("mobile"));
}

} // namespace
