/*
 * Checks how the host starts, covers and ends a level, using the rig's bare levels, whose timer
 * adds to level_ticks every 100 ms while they live. A counter that stands still therefore shows
 * that a level is gone, and one that rises shows that it runs on.
 */
#include "tests/shell/rig.hpp"

namespace shell_test {

TEST_F(Shell, EachOfTheThreeWaysOutEndsTheLevelAndOnlyFinishingMarksIt) {
    struct Way {
        std::string button, screen;
        Strings adverts;
    };
    // An empty button stands for finishing by way of the end view. That way comes last because the
    // profile outlives the restarts, and the marks it leaves would spoil the checks for the other
    // two.
    for (const Way& way : {Way{"levelSelect", "level", {"interstitial"}}, {"menubt", "mainpage"}, {"", "level"}}) {
        SCOPED_TRACE(way.button);
        play(10, "s1");
        const int silences = phone.silences;
        const bool finishes = way.button.empty();
        if (finishes) {
            show_view("end");
        } else {
            tap("optionbt.mc.Menu_bt");
            tap("optionPanel." + way.button);
        }
        const int ticks = level_ticks;
        wait(1000);
        EXPECT_EQ(level_ticks, ticks);
        EXPECT_EQ(game->level(), nullptr);
        EXPECT_EQ(screen(), way.screen);
        EXPECT_GT(phone.silences, silences);
        // Reaching the level select emptied the list of requests, so what is left here was asked
        // for on the way out.
        EXPECT_EQ(game->take_advert_requests(), way.adverts);
        EXPECT_EQ(phone.profile["Walkthrough_1"], finishes);
        EXPECT_EQ(phone.profile["levelCompletedPoints_1"], finishes);
        EXPECT_EQ(game->coins(), 10);
    }
}

TEST_F(Shell, TheMenuCoversALevelThatGoesOnRunning) {
    play(10, "s1");
    // Input is switched back on after the menu opens, so the menu has to cover the level itself
    // and cannot rely on the clip being deaf.
    clip("mc.gameMc").set_input(false);
    tap("optionbt.mc.Menu_bt");
    clip("mc.gameMc").set_input(true);
    EXPECT_FALSE(reachable("mc.gameMc"));
    level_ticks = 0;
    wait(1000);
    EXPECT_EQ(level_ticks, 10);
    tap("optionPanel.closebt");
    EXPECT_TRUE(reachable("mc.gameMc"));
}

TEST_F(Shell, LeavingBeforeTheLoadCompletesDropsIt) {
    start_with(10);
    // These are presses, not taps, because a tap lets 70 ms pass and the load could complete
    // before the level is left.
    press(slot(1));
    EXPECT_TRUE(clip("LoaderAnim").visible());
    EXPECT_FALSE(clip("optionbt.hint_mc").visible());
    press("optionbt.mc.Menu_bt");
    press("optionPanel.menubt");
    wait(1000);
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(level_ticks, 0);
}

TEST_F(Shell, APackageThatCannotBeReadSaysSoAndCanBeLeft) {
    phone.broken_pack = "one";
    start_with(10);
    tap(slot(1));
    EXPECT_EQ(logged("In IO ErrorEvent Handler"), 1);
    EXPECT_TRUE(clip("LoaderAnim").visible() && clip("LoaderAnim.failure").visible());
    tap("optionbt.mc.Menu_bt");
    tap("optionPanel.levelSelect");
    close_interstitial();
    tap(slot(2));
    EXPECT_TRUE(reachable("mc.gameMc"));
}

TEST_F(Shell, TheHostHidesTheLoadingAnimationForAPackageThatDoesNot) {
    start();
    game->enter(21);
    wait(10);
    EXPECT_FALSE(clip("LoaderAnim").visible());
}

} // namespace shell_test
