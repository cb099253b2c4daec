// No level has a dead end: whatever is done to it, its solution still wins.

#include "engine/room.hpp"
#include "levels/room_levels.hpp"
#include "tests/support/fumbler.hpp"
#include "tests/support/play.hpp"
#include "tests/support/solved_packages.hpp"

namespace {

using namespace testing_support;

class EveryLevel : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Solved, EveryLevel, testing::ValuesIn(solved_packages()), package_name);

TEST_P(EveryLevel, IsWonByItsSolution) {
    Play play(GetParam());
    EXPECT_TRUE(play.solve());
    // A win leaves no record behind, so the level has nothing to resume.
    EXPECT_TRUE(play.records.read(GetParam(), engine::record_name).is_null());
}

// For each seed, plays a part of the solution, then up to 250 random actions with some resumes
// among them, and then expects the solution to win from wherever that ended. A failure prints the
// commands of its round for a replay.
TEST_P(EveryLevel, IsWonAfterFumbling) {
    constexpr unsigned seeds = 12;
    constexpr int fumbles = 250;
    const auto solution = solution_of(GetParam());
    // Positions of the step commands, the only places where the solution is cut.
    std::vector<std::size_t> steps;
    for (std::size_t index = 0; index < solution.size(); ++index)
        if (solution[index].is_step()) steps.push_back(index);

    Play play(GetParam());
    for (unsigned seed = 0; seed < seeds; ++seed) {
        std::string replay;
        // Without this, a round would resume from the record that the round before it left.
        play.records.bodies.clear();
        play.player.watcher = [&](const playtest::Command& done) {
            replay += (done.is_step() ? "home" : done.text()) + '\n';
        };
        try {
            play.resume();
            // Spreads the cuts evenly from the first step to the last. With 23 steps, seed 0 cuts
            // at index 0, seed 1 at 2 and seed 11 at 22; the step at the cut is not played.
            play.player.run(std::span(solution).first(steps[seed * (steps.size() - 1) / (seeds - 1)]));
            Fumbler fumbler(seed, Reach::level);
            for (int fumble = 0; fumble < fumbles && !play.session.won(); ++fumble)
                play(fumbler.one_in(80) ? play.resume_script() : fumbler.next(play.session));
            // The replay ends by running the solution file, so its commands are not recorded. The
            // watcher also refers to replay, which is gone after this round.
            play.player.watcher = {};
            if (!play.solve()) throw playtest::Failure("the level is not won");
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\nTo replay seed " << seed << ":\n"
                   << replay << "run assets/" << GetParam() << "/solution.play\n"
                   << error.what();
        }
    }
}

std::vector<std::string> room_packages() {
    std::vector<std::string> packages;
    for (const levels::RoomLevel& level : levels::room_levels()) packages.push_back(level.package);
    return packages;
}

class EveryRoomLevel : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Solved, EveryRoomLevel, testing::ValuesIn(room_packages()), package_name);

/// The save tick may fall on any moment, so every state that the solution passes through is tried as a record.
TEST_P(EveryRoomLevel, IsWonFromEveryRecordOnTheWay) {
    Play play(GetParam());
    std::set<json> records;
    runtime::Progress last;
    play.session.watcher = [&](playtest::Moment) {
        const runtime::Progress now = play.session.progress();
        // A record is taken only when flags or held objects have changed, and none once the level
        // is won.
        if (play.session.won() || (now.flags == last.flags && now.held == last.held)) return;
        last = now;
        records.insert(dynamic_cast<engine::Room&>(play.session.gameMc()->script()).record());
    };
    ASSERT_TRUE(play.solve());
    // The solves below would otherwise insert into the very set that the loop walks through.
    play.session.watcher = {};
    ASSERT_GT(records.size(), 3U);

    for (const json& record : records) {
        play.records.flush(GetParam(), engine::record_name, record);
        play.resume();
        const runtime::Progress resumed = play.session.progress();
        SCOPED_TRACE("resumed with " + json(resumed.flags).dump() + " holding " + json(resumed.held).dump());
        // Without flags the level would have begun afresh, and winning it would prove nothing
        // about the record.
        ASSERT_FALSE(resumed.flags.empty());
        ASSERT_NO_THROW(EXPECT_TRUE(play.solve()));
    }
}

} // namespace
