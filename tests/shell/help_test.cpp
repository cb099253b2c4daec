/*
 * Buys hints and walkthroughs with coins and checks the balance, the flushed profile and which
 * panels can be pressed afterwards. Most scenes begin with play(), which restarts the game but
 * overwrites only the balance in the phone's profile, so what was bought earlier in a test is
 * still owned.
 */
#include "tests/shell/rig.hpp"

namespace shell_test {

TEST_F(Shell, AHintIsBoughtOnceForItsLevelAndView) {
    play(10, "s3");
    EXPECT_FALSE(clip("optionbt.hint_mc").visible());
    show_view("start");
    tap("optionbt.hint_mc");
    EXPECT_FALSE(clip("hintbox").visible());

    show_view("s2");
    tap("optionbt.hint_mc");
    phone.flushes.clear();
    tap("hintbox.opt.btnok");
    ASSERT_EQ(phone.flushes.size(), 1U);
    EXPECT_EQ(phone.profile["coinPoint"], 0);
    EXPECT_EQ(phone.profile["hintarr"][1], json::parse(R"(["", null, null, null, 1])"));
    EXPECT_EQ(clip("optionbt.mc.totmc.totalcoins").text(), "0");
    EXPECT_EQ(clip("hintboxpanel.pages.ss").label(), "s2");
    tap("hintboxpanel.close_bt");

    // Nine coins are fewer than the ten just spent, so the panel opening with no offer and no
    // charge shows that the purchase outlived the restart.
    play(9, "s2");
    tap("optionbt.hint_mc");
    tap("hintboxpanel.close_bt");
    EXPECT_EQ(game->coins(), 9);

    game->enter(2);
    wait(10);
    show_view("s2");
    tap("optionbt.hint_mc");
    tap("hintbox.opt.btnearn");
    tap("purchasepanel.close_bt");
    EXPECT_TRUE(reachable("mc.gameMc"));
}

TEST_F(Shell, AViewThatChangesUnderTheHintOfferCostsNothingUnlessItHasANewHint) {
    play(30, "s1");
    tap("optionbt.hint_mc");
    show_view("s2");
    tap("hintbox.opt.btnok");
    EXPECT_EQ(game->coins(), 20);
    // Five entries means the record reaches index 4, the frame of s2 on the rig's hint page; a
    // purchase for s1, at frame 2, would end sooner.
    EXPECT_EQ(phone.profile["hintarr"][1].size(), 5U);
    show_view("s3");
    EXPECT_TRUE(reachable("mc.gameMc")) << "the panel has nothing to show, and goes";

    // The hint for s1 is still unbought, so the offer appears on both passes. Accepting it over
    // s3, which has no hint, or s2, already paid for, must leave 20 coins.
    for (const std::string view : {"s3", "s2"}) {
        show_view("s1");
        tap("optionbt.hint_mc");
        show_view(view.c_str());
        tap("hintbox.opt.btnok");
        EXPECT_EQ(game->coins(), 20);
        EXPECT_EQ(reachable("hintboxpanel.close_bt"), view == "s2");
    }
}

TEST_F(Shell, AWalkthroughIsChargedOnceAndOnlyIfItOpens) {
    const auto ask = [this] {
        tap("optionbt.mc.Menu_bt");
        tap("optionPanel.Symbol22_194");
    };
    play(39, "s1");
    ask();
    EXPECT_TRUE(reachable("walkpanel.opt.btnearn"));

    play(40, "s1");
    ask();
    phone.browser_works = false;
    tap("walkpanel.opt.btnok");
    EXPECT_EQ(game->coins(), 40);
    EXPECT_TRUE(clip("walkpanel.failed").visible());

    phone.browser_works = true;
    phone.flushes.clear();
    tap("walkpanel.opt.btnok");
    ASSERT_EQ(phone.flushes.size(), 1U);
    EXPECT_EQ(phone.profile["coinPoint"], 0);
    EXPECT_EQ(phone.profile["Walkthrough_1"], true);

    ask();
    // Phone notes an address only when the browser works, so the failed attempt is absent and the
    // second entry is the free repeat.
    EXPECT_EQ(phone.links, (Strings{"page:one", "page:one"}));
    EXPECT_TRUE(reachable("mc.gameMc"));
}

} // namespace shell_test
