/*
 * Makes up random input as playtest commands. next() draws two points and a pause, then picks a
 * gesture to put them in; point() prefers a clip that can be pressed and falls back to a bare
 * spot. The draws come from one seeded generator, so their number and order decide all later ones.
 */
#include "tests/support/fumbler.hpp"

#include "tools/playtest/targets.hpp"

namespace testing_support {
namespace {

/// Clear of the game bar and the banner.
constexpr runtime::Rect level_area{0, 58, 800, 388};

std::string written(runtime::Point point) {
    return std::to_string(static_cast<int>(point.x)) + ',' + std::to_string(static_cast<int>(point.y));
}

} // namespace

std::string Fumbler::point(const playtest::Session& session, Aim aim) {
    std::vector<playtest::NamedClip> clips = playtest::named_clips(session);
    // Presses start on clips with a handler, while drags may end on any clip outside the panel. A
    // fumbler kept to the level sees nothing outside gameMc.
    std::erase_if(clips, [&](const playtest::NamedClip& each) {
        return each.masked_out || (reach_ == Reach::level && !each.path.starts_with("gameMc.")) ||
               (aim == Aim::handlers ? !each.clip->has_handler() : each.path.starts_with("gameMc.panel_mc"));
    });
    // A clip without a press point leads to another draw, perhaps of the same clip. The one in
    // twelve chance of giving up ends the loop even if no clip has one.
    while (!clips.empty() && !one_in(12)) {
        const runtime::Clip& clip = *clips[below(clips.size())].clip;
        if (aim == Aim::any_clip) return written(clip.bounds().centre());
        if (const auto found = playtest::press_point(clip)) return written(*found);
    }
    const runtime::Rect area = reach_ == Reach::level ? level_area : runtime::stage_area;
    return written(
        {area.x + below(static_cast<unsigned>(area.width)), area.y + below(static_cast<unsigned>(area.height))});
}

std::string Fumbler::next(const playtest::Session& session) {
    const std::string from = point(session, Aim::handlers);
    const std::string to = point(session, Aim::any_clip);
    const std::string pause = "wait " + std::to_string(1 + below(one_in(3) ? 1500 : 120)) + '\n';
    // In twenty draws, about twelve are plain presses, four are quick drags, and the other four
    // are one each of the rarer gestures. Case 7 has no pause, so the next gesture follows at
    // once.
    switch (below(20)) {
    case 0: return "down " + from + '\n' + pause + "deactivate\n";
    case 1: return "down " + from + "\nmove " + to + "\nleave\n" + pause + "up " + to + '\n';
    case 2: return "down " + from + "\nmove " + to + '\n' + pause + "up " + to + '\n';
    case 3:
    case 4:
    case 5:
    case 6: return "down " + from + "\nmove " + to + "\nup " + to + '\n' + pause;
    case 7: return "down " + from + "\nup " + from + '\n';
    default: return "down " + from + "\nup " + from + '\n' + pause;
    }
}

} // namespace testing_support
