/*
 * Follows the shell from the intro through the main page, level strip, network notice and back
 * key. Waits are chosen close to the moment under test, and reachable() tells a clip that is
 * covered from one that can be pressed. Calls on the phone stand for the device: set_online()
 * reports a new status, and network_changed() announces that the connection is a different one.
 */
#include "tests/shell/rig.hpp"

namespace shell_test {

TEST_F(Shell, TheIntroLeadsToTheMainPageWhoseButtonsOpenTheirOwnAddresses) {
    start();
    // With the check after the next wait, this places the end of the intro between 3600 and 3700
    // ms.
    wait(3600);
    EXPECT_EQ(screen(), "");
    wait(100);
    ASSERT_EQ(screen(), "mainpage");

    tap("more_btn");
    tap("Symbol26copy2_65");
    EXPECT_FALSE(reachable("play_btnm"));
    for (const char* tile : {"Symbol22_23", "Symbol22copy2_27", "Symbol22copy_25"})
        tap(std::string("moregamespanel.") + tile);
    EXPECT_EQ(phone.links, (Strings{"page:maker", "page:a", "page:b", "page:c"}));
    tap("moregamespanel.close_bt");
    EXPECT_TRUE(reachable("play_btnm"));
}

TEST_F(Shell, OfflineAtTheIntrosEndItWaitsForTheNetworkOrATap) {
    // The first pass leaves the phone online again, so both begin alike. The notice goes when the
    // network returns, but stays when a tap passes it by.
    for (const bool network_returns : {true, false}) {
        start();
        phone.set_online(true);
        EXPECT_EQ(screen(), "") << "a report does not cut the intro short";
        phone.set_online(false);
        wait(10'000);
        EXPECT_EQ(screen(), "");
        network_returns ? phone.set_online(true) : tap("offline.offline_btn");
        EXPECT_EQ(screen(), "mainpage");
        EXPECT_EQ(clip("netcheck").visible(), !network_returns);
    }
}

TEST_F(Shell, LosingTheNetworkOrTheForegroundLeavesALevelRunning) {
    play(10, "s1");
    phone.network_changed();
    EXPECT_EQ(phone.monitors, 2);
    phone.set_online(false);
    EXPECT_TRUE(clip("netcheck").visible());
    // The press point at the middle of the notice belongs to the level, so the notice is seen
    // without blocking play.
    EXPECT_EQ(runtime::clip_at(game->stage().root(), clip("netcheck").bounds().centre()), &clip("mc.gameMc"));
    phone.set_online(true);
    EXPECT_FALSE(clip("netcheck").visible());
    EXPECT_EQ(logged("Status change. Current status: false"), 1);

    const int silences = phone.silences;
    game->stage().deactivate();
    EXPECT_EQ(phone.silences, silences + 1);
    EXPECT_EQ(screen(), "game");
}

TEST_F(Shell, TheBackKeyAsksBeforeQuittingAndShowsAnInterstitialEachTime) {
    play(10, "s1");
    game->stage().key_down(runtime::Key::menu);
    EXPECT_FALSE(reachable("gamesClose_mc.no_btn"));

    game->stage().key_down(runtime::Key::back);
    // The second press comes while the dialog is already asked for, and must still request its own
    // advert. That makes two to close before the dialog can be answered.
    game->stage().key_down(runtime::Key::back);
    EXPECT_EQ(game->take_advert_requests(), (Strings{"interstitial", "interstitial"}));
    close_interstitial();
    close_interstitial();
    EXPECT_FALSE(reachable("optionbt.mc.Menu_bt"));
    tap("gamesClose_mc.no_btn");
    EXPECT_TRUE(reachable("mc.gameMc"));
    EXPECT_FALSE(phone.quitted);

    game->stage().key_down(runtime::Key::back);
    // No time passes between the key and this tap, so the dialog is answered without an advert to
    // close first.
    tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(phone.quitted);
}

TEST_F(Shell, TheStripTurnsOnePageAtATimeAndStopsAtItsEnds) {
    start_with(10);
    EXPECT_TRUE(reachable(slot(1)));
    EXPECT_FALSE(clip("prevlevel").visible());
    for (int page = 1; page <= 4; ++page) {
        tap("nextlevel");
        // Lands 70 ms after the tap, while the strip is still moving, and must not count: after
        // the first round x is -1000, not -2000. A press is used because a tap would throw if the
        // button were out of reach, as it is once the last page hides it.
        press("nextlevel");
        wait(500);
        EXPECT_EQ(clip("comm1.commonlevel1").position().x, -1000 * page);
    }
    EXPECT_FALSE(clip("nextlevel").visible());
    tap("prevlevel");
    wait(500);
    EXPECT_TRUE(reachable("nextlevel"));

    tap(slot(21));
    show_view("end");
    EXPECT_TRUE(reachable(slot(21))) << "it comes back to the page of the last slot tapped";
}

TEST_F(Shell, EnterWorksFromTheIntroAndFromUnderDialogsAndAdverts) {
    start();
    game->enter(7);
    wait(5000);
    show_view("s1");
    tap("optionbt.mc.Menu_bt");
    game->stage().key_down(runtime::Key::back);
    wait(300);
    // Leaves the option panel, the quit dialog and adverts all in play, for the next enter() to
    // clear away.
    game->stage().key_down(runtime::Key::back);

    game->enter(7);
    wait(1000);
    EXPECT_TRUE(reachable("mc.gameMc"));
    // The level was at s1, so the start label shows that it was begun afresh and not merely
    // uncovered.
    EXPECT_EQ(clip("mc.gameMc").label(), "start");
    EXPECT_EQ(game->coins(), 10);
    EXPECT_EQ(phone.profile["levelopen_7"], true);
    EXPECT_THROW(game->enter(30), std::invalid_argument);
}

} // namespace shell_test
