/*
 * Plays the whole game in three ways: a new player who earns coins and wins each filled slot, a
 * long run of random input after which the levels must still be solvable, and repeated loading
 * that must not keep using more memory. The tests share the list of filled slots from the default
 * settings.
 */
#include "platform/files.hpp"
#include "platform/pack_folder.hpp"
#include "tests/support/fumbler.hpp"
#include "tests/support/play.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

// Declared by hand and called only in address sanitizer builds, so other builds need no definition
// of it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace testing_support;

/// The slots that hold a level.
std::vector<int> filled_slots() {
    std::vector<int> slots;
    for (int slot = 1; slot <= app::Settings::slot_count; ++slot)
        if (!default_settings().slots[slot - 1].package.empty()) slots.push_back(slot);
    return slots;
}

std::size_t heap_in_use() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Bytes in use in the allocator's arenas, plus blocks mapped on their own, which the first
    // figure leaves out.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// With the coin panel open.
void watch_videos_until(Play& play, int coins) {
    // Starting from -1 lets a player with no coins pass the first check. After that each video
    // must add coins, or the assertion ends this helper instead of looping forever.
    for (int before = -1; play.session.game().coins() < coins;) {
        ASSERT_GT(play.session.game().coins(), before);
        before = play.session.game().coins();
        play("tap reward_btn");
    }
    play("tap purchasepanel.close_bt");
}

TEST(WholeGame, AFreshPlayerEarnsBuysAndWinsEverything) {
    Play play;
    play("settle\ntap play_btnm\ntap interstitial.close_bt");
    play("tap earn_bt\ntap purchasepanel.mc1\ntap spinbt\ntap spinPanel.close_bt\nexpect coins=20");
    // The sum is 350. Slot 1 uses the hint and the walkthrough and must leave 300, and the run
    // must end on 0.
    watch_videos_until(play, 6 * 50 + 10 + 40);

    ASSERT_EQ(filled_slots().size(), 13U);
    for (const int slot : filled_slots()) {
        SCOPED_TRACE(slot);
        const std::string name = "S" + std::to_string(slot);
        // Turns at most four pages, stopping as soon as the slot's button can be pressed.
        for (int page = 1; page < 5 && !playtest::press_point(play.clip(name)); ++page) play("tap nextlevel");
        play("tap " + name + "\nexpect screen=game");
        play.package = default_settings().slots[slot - 1].package;
        if (slot == 1) {
            play("home\ntap hint_mc\ntap hintbox.opt.btnok\ntap hintboxpanel.close_bt");
            play("tap Menu_bt\ntap Symbol22_194\ntap walkpanel.opt.btnok\nexpect coins=300");
            EXPECT_EQ(play.session.take_events().links, Strings{"page:door1"});
        }
        ASSERT_TRUE(play.solve());
        play(play.shows("continue_btn") ? "tap continue_btn"
                                        : "tap Menu_bt\ntap levelSelect\ntap interstitial.close_bt");
        play("expect screen=level");
    }
    play("restart\nexpect coins=0");
    const json profile = play.records.read("shell", "room1");
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(profile["levelCompletedPoints_" + std::to_string(slot)], true) << slot;
}

// Text that is not a number reads as 0, which as the event count means no fumbling at all.
long from_environment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : otherwise;
}

/// docs/architecture.md has the command for a long run.
TEST(WholeGame, SurvivesFumblingEverywhere) {
    const long events = from_environment("LATCHKEY_FUMBLES", 20'000);
    const std::vector<int> slots = filled_slots();
    Play play;
    long done = 0;
    // Ticks are not counted, so waiting does not use up the run.
    play.session.watcher = [&](playtest::Moment moment) { done += moment != playtest::Moment::ticked; };
    for (Fumbler fumbler(from_environment("LATCHKEY_SEED", 1), Reach::everywhere); done < events;) {
        if (play.session.has_quit() || fumbler.one_in(1000)) play("restart");
        if (fumbler.one_in(200)) play("key back");
        if (fumbler.one_in(500)) play.session.render();
        if (fumbler.one_in(150)) {
            // Some way into a level, since chance alone would never get there.
            const int slot = slots[fumbler.below(slots.size())];
            // Releases a press that the last fumble may have left held before jumping to the
            // level.
            play("up 0,0\nenter " + std::to_string(slot));
            const auto solution = solution_of(default_settings().slots[slot - 1].package);
            // Walks back from a random command to a step, and the run stops just before it. The
            // solution must begin with a step, or the walk would pass its start.
            auto end = solution.begin() + fumbler.below(solution.size());
            while (!end->is_step()) --end;
            play.player.run({solution.begin(), end});
        }
        play(fumbler.next(play.session));
        ASSERT_GE(play.session.game().coins(), 0);
    }
    for (const int slot : slots) {
        play.package = default_settings().slots[slot - 1].package;
        play.resume();
        EXPECT_TRUE(play.solve()) << play.package;
    }
}

TEST(WholeGame, LoadingAndLeavingLevelsDoesNotGrowMemory) {
    MemoryRecords records;
    platform::PackFolder packs(platform::share_folder() / "packs");
    playtest::Session session(default_settings(), records, packs);
    const auto play = [&](const std::string& script) { playtest::Player(session).run(playtest::parse_script(script)); };
    const std::vector<int> slots = filled_slots();
    play("wait 61000"); // The first banner brings the adverts' pack, once.
    std::vector<std::size_t> in_use;
    for (std::size_t load = 0; load < 200 + slots.size(); ++load) {
        play("enter " + std::to_string(slots[load % slots.size()]) + "\nhome\nwait 1200\ntap Menu_bt\ntap menubt");
        // Empties the collected events, which would otherwise pile up and count as growth.
        session.take_events();
        in_use.push_back(heap_in_use());
    }
    // The baseline comes after two full rounds of the levels, so what is loaded once is already
    // there. With 13 slots that is entry 26 of 213, and the 186 later loads may add under 64 KiB
    // together, about 350 bytes each.
    EXPECT_LT(in_use.back(), in_use[2 * slots.size()] + (64U << 10U));
}

} // namespace
