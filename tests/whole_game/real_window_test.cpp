// These run by the wall clock and need Xvfb and xdotool, so `.ci/run` runs them on their own and `./check` does not.

#include "platform/records/record_store.hpp"
#include "tests/support/play.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/rig/real_game.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace testing_support;

class RealWindow : public testing::TestWithParam<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(Shapes, RealWindow, testing::Values(std::pair{1280, 768}, std::pair{700, 900}));

// The twin plays the script in this process while the real window follows it, so the twin's
// records say what the real game should have saved. Both real games share one data folder, which
// is how the second resumes the first.
TEST_P(RealWindow, Door1IsKilledHalfWayResumedAndWon) {
    const rig::VirtualDisplay display;
    const tools::ScratchFolder data;
    Play twin;
    twin.package = "door1";
    const auto open_door1 = [&](rig::RealGame& game) {
        game.resize(GetParam().first, GetParam().second);
        game.follow(twin.session);
        twin("restart\nsettle\ntap play_btnm\ntap interstitial.close_bt\ntap S1");
    };

    rig::RealGame first(data.path());
    open_door1(first);
    twin.solve_until("h2");
    twin("wait 2000");
    first.catch_up();
    // This signal cannot be caught, so nothing can be saved on the way out. What is on disk must
    // already match the twin.
    first.process().send(SIGKILL);
    first.process().wait();
    ASSERT_EQ(platform::RecordStore(data.path()).read("door1", "mynew"), twin.records.read("door1", "mynew"));

    rig::RealGame second(data.path());
    open_door1(second);
    ASSERT_TRUE(twin.solve());
    twin("tap continue_btn");
    second.press_key("Escape");
    twin("key back\nsettle\ntap interstitial.close_bt\ndown gamesClose_mc.yes_btn");
    EXPECT_EQ(second.process().wait(), 0);

    platform::RecordStore records(data.path());
    EXPECT_EQ(records.read("shell", "room1")["levelCompletedPoints_1"], true);
    // Winning clears the level's saved progress, while the shell's record keeps the completion.
    EXPECT_TRUE(records.read("door1", "mynew").is_null());
}

} // namespace
