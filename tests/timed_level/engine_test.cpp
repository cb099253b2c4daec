// The frame of a play: clock, score, music, dialogs and the walkthrough.

#include "tests/timed_level/lodge.hpp"
#include "timed_level/level_clock.hpp"

namespace {

using testing::IsEmpty;

// The score is 600000 divided by the seconds, rounded down: 59 gives 10169 and 3600 gives 166.
// Zero seconds is a case of its own and scores 0. Minutes are not capped at two digits, as 6000
// seconds shows.
TEST(TimedLevelClock, WritesMinutesAndSecondsAndScoresThem) {
    const std::tuple<int, const char*, int> cases[] = {{0, "00:00", 0},      {59, "00:59", 10169},
                                                       {60, "01:00", 10000}, {601, "10:01", 998},
                                                       {3600, "60:00", 166}, {6000, "100:00", 100}};
    for (const auto& [seconds, text, score] : cases) {
        EXPECT_EQ(timed_level::clock_text(seconds), text);
        EXPECT_EQ(timed_level::escape_score(seconds), score);
    }
}

TEST_F(TimedLevel, TheClockStopsForAPauseButNotForTheQuitDialog) {
    EXPECT_EQ(play.clip("time_txt").text(), "00:00");
    // The nine seconds under the pause add nothing. The three under the quit dialog do, taking the
    // clock from about 2.1 to 5.1 seconds.
    play("wait 2100\ntap pauseBtn\nwait 9000");
    EXPECT_EQ(play.clip("time_txt").text(), "00:02");
    play("tap pauseMc.btn\nkey menu\nwait 3000");
    EXPECT_EQ(play.clip("time_txt").text(), "00:05");
}

TEST_F(TimedLevel, AtMostOneLoopPlaysAndAMuteHolds) {
    const std::pair<const char*, std::size_t> steps[] = {
        {"", 1},
        {"tap pauseBtn", 0},
        {"key home\ntap playbut\nexpect Pause", 1},
        {"tap pauseMc.btn", 1},
        {"key search", 0},
        {"tap mute\ntap mute\ntap playbut", 1},
        {"tap mute", 0},
        {"tap pauseBtn\ntap pauseMc.btn", 0},
        {"key menu\ntap playbut", 0},
        {"tap mute", 1},
    };
    // Each script goes on from the state the last one left, so the order of the steps matters. The
    // empty one checks the music as the level opens, and the two after the single mute check that
    // neither a pause nor the quit dialog brings the loop back.
    for (const auto& [script, playing] : steps) {
        play(script);
        EXPECT_EQ(loops(), playing) << script;
    }
}

TEST_F(TimedLevel, TheStartPageStaysSilentAndHasTheQuitDialog) {
    play("restart\nenter 21\nexpect label=startPage\nkey menu\ntap playbut");
    EXPECT_EQ(loops(), 0U);
    // The home key leaves the dialog up without quitting, so the quit button can still be tapped.
    play("key home");
    EXPECT_FALSE(play.session.has_quit());
    play("tap quitbut");
    EXPECT_TRUE(play.session.has_quit());
}

TEST_F(TimedLevel, TheStoreButtonOpensTheAddressInTheSettings) {
    app::Settings settings = testing_support::default_settings();
    settings.links.timed_level_store = "https://store.example/lodge";
    // A session of its own is needed to play with the changed settings; the fixture's session was
    // built with the default ones.
    playtest::Session session(settings, play.records, play.packs);
    playtest::Player(session).run(playtest::parse_script("enter 21\ntap morebtn\nexpect label=startPage"));
    EXPECT_EQ(session.take_events().links, Strings{settings.links.timed_level_store});
}

TEST_F(TimedLevel, TheFilmsLockInputAndTheirTimeCountsTowardsTheScore) {
    play.solve_until("label=gover");
    const std::string clock = play.clip("time_txt").text();
    // Conversion stops at the colon, so "03:25" gives 3 * 60 + 25 = 205 seconds. Two digits of
    // minutes are assumed.
    const int seconds = std::stoi(clock) * 60 + std::stoi(clock.substr(3));
    // The menu key is pressed during the film, and the dialog's button must have no press point
    // until the films are over.
    play("down Mobile\nup 400,240\nwait 2000\nexpect label=p31\nkey menu");
    EXPECT_FALSE(playtest::press_point(play.clip("playbut")));
    play("wait 4000\nexpect label=p1");
    EXPECT_TRUE(play.session.locked());
    EXPECT_FALSE(play.shows("right_btn"));

    play("settle\nexpect label=gover\ntap playbut");
    EXPECT_EQ(loops(), 0U);
    // The clock text drops the fraction of a second, so the films can add 11 or 12 to the reading.
    // From 205 seconds the score would be 2777 or 2764.
    EXPECT_THAT(std::stoi(play.clip("score_txt").text()),
                testing::AnyOf(600000 / (seconds + 11), 600000 / (seconds + 12)));
}

TEST_F(TimedLevel, PlayingAgainStartsFromNothing) {
    play("tap mute");
    ASSERT_TRUE(play.solve());
    play("tap pAgain\nexpect label=startPage\nwait 5000\ntap start_btn\nwait 1100");
    EXPECT_THAT(play.session.progress().flags, IsEmpty());
    EXPECT_THAT(held(), IsEmpty());
    // Five seconds went by on the start page, so a reading of one second shows that the clock
    // began with the start button. The mute set before the first game has to be gone as well.
    EXPECT_EQ(play.clip("time_txt").text(), "00:01");
    EXPECT_EQ(play.clip("mute").frame(), 1);
    EXPECT_EQ(loops(), 1U);
    EXPECT_TRUE(play.solve());
}

TEST_F(TimedLevel, TheWalkthroughScrollsFromEndToEndAndKeepsItsPlace) {
    play("tap walkthrough");
    const runtime::Rect window = play.clip("walk.window").bounds();
    const auto text = [&] { return play.clip("walk.content").bounds(); };
    // Taking hold 20 pixels below the middle shows whether the thumb keeps the grip: a move to the
    // same point must not make the text jump.
    const runtime::Point off_centre = play.clip("thumb").bounds().centre() + runtime::Point{0, 20};

    play.session.down(off_centre);
    play.session.move(off_centre);
    EXPECT_DOUBLE_EQ(text().y, window.y);
    play("move 300,0");
    EXPECT_DOUBLE_EQ(text().y, window.y);
    play("move 300,479");
    EXPECT_DOUBLE_EQ(text().bottom(), window.bottom());

    // The move after the release must not scroll. The last check proves it, since the text still
    // stands at its end when the walkthrough is opened again from another room.
    play("up 300,479\nmove 300,200\ntap closeBtn");
    // The lookup finds visible clips only, so a closed walkthrough is one moved off the stage, not
    // one hidden.
    EXPECT_FALSE(play.clip("walk").bounds().overlaps(runtime::stage_area));
    play("tap right_btn\ntap walkthrough");
    EXPECT_DOUBLE_EQ(text().bottom(), window.bottom());
}

} // namespace
