/*
 * Checks how coins are earned, spent and stored, partly through the running game and partly on
 * shell::Profile alone. The recorded flushes matter as much as the balance: a purchase or a spin
 * must be saved in a single write.
 */
#include "shell/profile.hpp"
#include "tests/shell/rig.hpp"

namespace shell_test {

TEST_F(Shell, ALockedSlotOpensForExactlyItsPriceInOneFlushAndForGood) {
    // Starts with the given coins, turns to the next page of slots and clears the recorded
    // flushes, so that only writes caused by the tap are counted.
    const auto tap_slot_7_with = [this](int coins) {
        start_with(coins);
        tap("nextlevel");
        wait(500);
        phone.flushes.clear();
        tap(slot(7));
    };
    tap_slot_7_with(49);
    EXPECT_EQ(clip(slot(7) + ".txt1").text(), "Coin-50");
    EXPECT_EQ(clip("purchasepanel.totalcoins").text(), "49");
    EXPECT_FALSE(reachable(slot(9)));
    tap("purchasepanel.close_bt");
    EXPECT_EQ(screen(), "level");

    // The exact price leaves 0. Payment and opened slot share one flush, so an interruption cannot
    // store one without the other.
    tap_slot_7_with(50);
    EXPECT_EQ(screen(), "game");
    ASSERT_EQ(phone.flushes.size(), 1U);
    EXPECT_EQ(phone.profile["coinPoint"], 0);
    EXPECT_EQ(phone.profile["mycoinvar"], 1);
    EXPECT_EQ(phone.profile["levelopen_7"], true);

    // The slot is already open from the round before, so all 50 coins remain.
    tap_slot_7_with(50);
    EXPECT_EQ(screen(), "game");
    EXPECT_EQ(game->coins(), 50);
}

TEST_F(Shell, AnEmptySlotChargesNothingAndStartsNothing) {
    // Index 7 belongs to slot 8, as the slots on screen count from 1.
    settings.slots[7].package = "not_in_this_build";
    start_with(50);
    tap(slot(3));
    tap("nextlevel");
    wait(500);
    tap(slot(8));
    tap(slot(10));
    EXPECT_TRUE(clip(slot(8) + ".empty").visible());
    EXPECT_FALSE(clip(slot(8) + ".txt1").visible());
    EXPECT_EQ(screen(), "level");
    EXPECT_EQ(game->coins(), 50);
}

TEST_F(Shell, TheSpinPaysOnceADayAndCannotBeInterrupted) {
    start_with(10);
    tap("earn_bt");
    tap("purchasepanel.mc1");
    phone.flushes.clear();
    tap("spinPanel.spinbt");
    press("spinPanel.close_bt");
    press("spinPanel.spinbt");
    // The prize is not credited until the wheel has stopped, and presses during the spin change
    // nothing.
    EXPECT_EQ(game->coins(), 10);
    wait(5000);
    press("spinPanel.spinbt");
    wait(1000);
    ASSERT_EQ(phone.flushes.size(), 1U);
    EXPECT_EQ(phone.profile["coinPoint"], 20);
    EXPECT_EQ(phone.profile["giftDay"], 15);
    EXPECT_EQ(clip("totmc.totalcoins").text(), "20");
    EXPECT_FALSE(game->stage().busy());
    tap("spinPanel.close_bt");

    // A day that turns while the game is running does not bring a new spin; the refusal panel is
    // there to be closed. After a restart, day 15 shows frame 2 as already used and day 16 shows
    // frame 1.
    phone.day = 16;
    tap("purchasepanel.mc1");
    tap("purchasepanel.giftnotget.close_bt");
    for (const auto& [day, item_frame] : {std::pair{15, 2}, {16, 1}}) {
        phone.day = day;
        start_with(20);
        tap("earn_bt");
        EXPECT_EQ(clip("purchasepanel.mc1").frame(), item_frame);
    }
}

TEST_F(Shell, AStoredValueOfTheWrongTypeOrRangeFallsBackAlone) {
    for (const char* bad : {"-1", "2.5", "1e30", "\"50\"", "null", "[3]", "{}"}) {
        SCOPED_TRACE(bad);
        const json value = json::parse(bad);
        // The same bad value goes into several fields beside good ones. Each bad field takes its
        // own default: 10 coins, day 1, slot 1 open and slot 8 closed, while slot 9 keeps its
        // stored true.
        phone.profile = {{"coinPoint", value},   {"giftDay", value},    {"levelopen_1", value},
                         {"levelopen_8", value}, {"levelopen_9", true}, {"hintarr", {"", value, {"", nullptr, 1}}}};
        const shell::Profile profile(phone);
        EXPECT_EQ(profile.coinPoint, 10);
        EXPECT_EQ(profile.giftDay, 1);
        EXPECT_TRUE(profile.levelopen[1] && !profile.levelopen[8] && profile.levelopen[9]);
        EXPECT_TRUE(profile.hintarr[1].empty());
        // Only the entry equal to 1 counts, and it stands at index 2.
        EXPECT_EQ(profile.hintarr[2], std::set{2});

        // Here the whole profile is the bad value, and neither loading nor storing may throw.
        phone.profile = value;
        EXPECT_NO_THROW(shell::Profile(phone).store_both());
    }
}

TEST_F(Shell, EachWriteStoresItsOwnGroupAndKeepsTheShareKeys) {
    phone.profile = {{"coinPoint", 70}, {"lastTwShare", 12}, {"commanShare", true}};
    shell::Profile profile(phone);
    profile.coinPoint = 5;
    // Writes the group with giftDay, still 1, and leaves the stored 70 coins alone. The later
    // storeobject writes coinPoint but not the 9 set in between.
    profile.storeobject1();
    profile.giftDay = 9;
    EXPECT_EQ(phone.profile["coinPoint"], 70);
    profile.storeobject();
    EXPECT_EQ(phone.profile["coinPoint"], 5);
    EXPECT_EQ(phone.profile["giftDay"], 1);
    EXPECT_EQ(phone.profile["lastTwShare"], 12);
    EXPECT_EQ(phone.profile["commanShare"], true);
}

} // namespace shell_test
