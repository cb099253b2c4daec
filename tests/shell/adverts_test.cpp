/*
 * Runs the whole game on simulated time and checks which adverts it asks for and when a video
 * pays. Tests act through named clips, then read the request list, the log lines and the coins.
 * Taking the requests empties the list, so each check covers only what came since the last.
 */
#include "tests/shell/rig.hpp"

namespace shell_test {

TEST_F(Shell, TheBannerIsLoadedTwiceAMinuteAndKeepsToItsCorner) {
    start();
    // One millisecond short of the minute nothing may have been asked for.
    wait(59'999);
    EXPECT_TRUE(game->take_advert_requests().empty());
    wait(1000);
    EXPECT_EQ(game->take_advert_requests(), (Strings{"banner", "banner"}));
    EXPECT_EQ(logged("Ad Received"), 2);
    EXPECT_TRUE(clip("banner").visible());
    // The right edge is at 600 + 200 = 800 and the bottom at 448 + 32 = 480.
    EXPECT_EQ(clip("banner").picture_bounds(), (runtime::Rect{600, 448, 200, 32}));
    wait(60'000);
    EXPECT_EQ(game->take_advert_requests().size(), 2U);
}

TEST_F(Shell, AVideoPaysOnlyIfSeenToItsEndAndADoubleTapShowsOne) {
    start_with(0);
    tap("earn_bt");
    tap("purchasepanel.reward_btn");
    wait(5000);
    // Closed after five seconds, the video must not pay later either, when its full time has
    // passed.
    tap("cover.rewarded.close_bt");
    wait(6000);
    EXPECT_EQ(game->coins(), 0);

    tap("purchasepanel.reward_btn");
    // The second tap must not start a second video: the profile ends at 10 coins, not 20.
    tap("purchasepanel.reward_btn");
    wait(12'000);
    EXPECT_EQ(game->take_advert_requests(), Strings(3, "rewarded"));
    EXPECT_EQ(phone.profile["coinPoint"], 10);
    EXPECT_EQ(clip("purchasepanel.totalcoins").text(), "10");
    EXPECT_TRUE(reachable("purchasepanel.reward_btn"));
}

TEST_F(Shell, AVideoPaysAfterItsScreenHasBeenLeft) {
    play(0, "s1");
    tap("optionbt.hint_mc");
    tap("hintbox.opt.btnearn");
    tap("purchasepanel.reward_btn");
    // Switches the view while the video runs; the reward must reach the total shown on the new
    // screen.
    show_view("end");
    wait(6000);
    EXPECT_EQ(clip("totmc.totalcoins").text(), "10");
}

TEST_F(Shell, WithoutUnitsNothingIsRequested) {
    // Must be set before the game starts. The 61 seconds below pass the time at which banners
    // would be requested.
    settings.adverts = {};
    start_with(0);
    tap("earn_bt");
    tap("purchasepanel.reward_btn");
    game->stage().key_down(runtime::Key::back);
    wait(61'000);
    EXPECT_TRUE(game->take_advert_requests().empty());
    EXPECT_EQ(logged("Rewarded Video Ads NOT SUPPORTED"), 1);
    EXPECT_EQ(game->coins(), 0);
}

TEST_F(Shell, AnAdvertThatFailsIsOnlyLogged) {
    // The failure must not block play, so the first slot has to be reachable at the end.
    phone.broken_pack = "adverts";
    start();
    wait(4000);
    tap("play_btnm");
    wait(61'000);
    EXPECT_EQ(logged("Error1"), 1);
    EXPECT_EQ(logged("ERROR: 1"), 2);
    EXPECT_TRUE(reachable(slot(1)));
}

} // namespace shell_test
