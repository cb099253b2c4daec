#include "tools/playtest/home.hpp"

#include "tools/playtest/targets.hpp"

#include <array>

namespace playtest {
namespace {

/// Buttons that take a cover off the view, and those that lead towards the first room, in order of preference:
/// the room engine's, then the timed level's.
constexpr std::array uncovering{"gameMc.pauseBg.playMc", "gameMc.pattern.playbut", "gameMc.pauseMc.btn",
                                "gameMc.walk.closeBtn"};
constexpr std::array homeward{"gameMc.close_btn", "gameMc.bck_btn",  "gameMc.resume_btn", "gameMc.play_btn",
                              "gameMc.closebtn",  "gameMc.back_btn", "gameMc.left_btn",   "gameMc.start_btn"};
/// Buttons that lead out of the first room, so that it can be entered afresh.
constexpr std::array outward{"gameMc.settings"};

constexpr int longest_way = 10;

bool tap_first_of(Session& session, const auto& paths) {
    const std::vector<NamedClip> clips = named_clips(session);
    for (const char* path : paths) {
        const auto found = std::ranges::find(clips, path, &NamedClip::path);
        if (const auto point = found == clips.end() ? std::nullopt : press_point(*found->clip)) {
            tap(session, *point);
            return true;
        }
    }
    return false;
}

int tap_all_of(Session& session, const auto& paths) {
    int taps = 0;
    while (tap_first_of(session, paths))
        if (++taps > longest_way) throw Failure("found no way home from \"" + session.label() + '"');
    return taps;
}

} // namespace

void go_home(Session& session) {
    session.up(session.stage().pointer());
    session.settle();
    if (!session.gameMc()) throw Failure("no level is being played");
    tap_all_of(session, uncovering);
    if (tap_all_of(session, homeward) > 0 || session.label() == "s2") return;
    if (tap_first_of(session, outward)) tap_all_of(session, homeward);
}

} // namespace playtest
