// What a player may expect of every view that a solution passes through or a hot spot leads to.

#include "tests/support/play.hpp"
#include "tests/support/solved_packages.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using playtest::Moment;

constexpr double least_side = 44;
// Areas the shell may cover. Points inside them never count as reachable, whether or not anything
// is shown there.
constexpr runtime::Rect banner{600, 448, 200, 32};
constexpr runtime::Rect game_bar{612, 0, 188, 56};

class Fairness : public testing::TestWithParam<std::string> {};
// Runs every Fairness test once for each solved package, with the package's name as the parameter.
INSTANTIATE_TEST_SUITE_P(Solved, Fairness, testing::ValuesIn(solved_packages()), package_name);

/// How much of the stage gives a press to this clip, whatever the shell may come to show.
double area_within_reach(const runtime::Clip& clip) {
    // The box is sampled at the centres of 12 by 12 equal cells. With a width of 60 the first
    // column lies 2.5 from the left edge.
    constexpr int steps = 12;
    const runtime::Rect box = clip.bounds().intersection(runtime::stage_area);
    int reached = 0;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            const runtime::Point point{box.x + box.width * (column + 0.5) / steps,
                                       box.y + box.height * (row + 0.5) / steps};
            // A point counts only if the stage would give a press there to this very clip, so
            // anything lying on top takes it away.
            reached += !banner.contains(point) && !game_bar.contains(point) &&
                       runtime::clip_at(clip.stage().root(), point) == &clip;
        }
    }
    // Scales the box by the share of points reached: 108 of 144 points in a box of 50 by 50 give
    // 1875.
    return box.width * box.height * reached / (steps * steps);
}

TEST_P(Fairness, WhateverTakesAPressIsBigEnoughAndInTheClear) {
    Play play(GetParam());
    // Holds label and path together, so a clip is measured once in each view it appears in.
    std::set<std::string> measured;
    const auto measure = [&] {
        if (play.session.locked()) return;
        for (const auto& [path, clip, masked_out] : playtest::named_clips(play.session)) {
            if (!path.starts_with("gameMc.") || !clip->has_handler() || masked_out) continue;
            const runtime::Rect box = clip->bounds();
            // Icons in the panel may be partly hidden by its paging, so they are checked for size
            // but not for reach.
            const bool cut_by_paging = path.starts_with("gameMc.panel_mc");
            // The order matters: a clip off the stage is passed over before it is recorded, so it
            // is still measured if it comes into sight later.
            if (!box.overlaps(runtime::stage_area) || !measured.insert(play.session.label() + path).second) continue;
            // The half unit is leeway for fractional bounds, so a side of 43.5 passes.
            EXPECT_GE(std::min(box.width, box.height), least_side - 0.5) << path << " in " << play.session.label();
            if (!cut_by_paging) {
                // The threshold is 0.85 * 44 * 44, about 1646 square units.
                EXPECT_GE(area_within_reach(*clip), 0.85 * least_side * least_side)
                    << path << " in " << play.session.label()
                    << " is partly covered or under the game bar or the banner";
            }
        }
    };
    // Runs along with every command from here on, but measures only when the stage is at rest,
    // since moving clips have no final place yet.
    play.player.watcher = [&](const playtest::Command&) {
        if (!play.session.stage().busy()) measure();
    };
    // The paths are collected before the first tap, as the taps change the stage that named_clips
    // walks through.
    Strings hot_spots;
    for (const auto& each : playtest::named_clips(play.session))
        if (each.clip->name().starts_with("pMc") || each.clip->name() == "settings") hot_spots.push_back(each.path);
    for (const std::string& hot_spot : hot_spots) play("tap " + hot_spot + "\nhome");
    EXPECT_TRUE(play.solve());
}

TEST_P(Fairness, EveryViewWithSomethingToSolveHasAHint) {
    Play play(GetParam());
    // Counts flags other than those ending in _taken or starting with t and a digit: code_c1
    // counts, t10 does not.
    const auto deeds = [&] { // Taking a thing needs no hint.
        return std::ranges::count_if(play.session.progress().flags, [](const std::string& flag) {
            return !flag.ends_with("_taken") && !(flag[0] == 't' && std::isdigit(flag[1]));
        });
    };
    std::set<std::string> unhinted;
    std::string view;
    auto deeds_before = deeds();
    play.session.watcher = [&](Moment moment) {
        // A deed belongs to a view only if the label was the same at the previous moment. Ticks
        // are left out here, but they still update the count below, so a flag set by passing time
        // is not blamed on the next action.
        const bool solved_here = moment != Moment::ticked && deeds() > deeds_before && play.session.label() == view;
        if (solved_here && view != "s2" && !play.shows("hint_mc")) unhinted.insert(view);
        deeds_before = deeds();
        view = play.session.label();
    };
    EXPECT_TRUE(play.solve());
    EXPECT_THAT(unhinted, testing::IsEmpty());
}

TEST_P(Fairness, NothingStandsStillForLongWhileInputIsLocked) {
    Play play(GetParam());
    runtime::DisplayList picture;
    runtime::Ms changed_at{};
    play.session.watcher = [&](Moment) {
        const runtime::Ms now = play.session.stage().now();
        runtime::DisplayList next =
            play.session.locked() ? play.session.stage().display_list() : runtime::DisplayList{};
        if (next.empty() || next != picture) changed_at = now;
        picture = std::move(next);
        if (now - changed_at <= 1s) return;
        // A still picture is a failure only while some clip claims to be playing, and each such
        // clip is named.
        for (const auto& each : playtest::named_clips(play.session))
            if (each.clip->playing())
                ADD_FAILURE() << each.path << " has stood still up to frame " << each.clip->frame();
        // Restarts the count, so a long standstill is reported about once a second instead of at
        // every moment.
        changed_at = now;
    };
    EXPECT_TRUE(play.solve());
}

} // namespace
