/*
 * Finds clips by dotted path and turns a target text into a point to press or reach. collect walks
 * the clip tree and feeds named_clips, which matches narrows down to the paths with a given
 * ending. point_to_press tries plain coordinates first, then demands a single match, pages the
 * inventory until the icon is in view, and lets press_point hit-test the stage. Paging really taps
 * the session, so point_to_press can change its state, while point_to_reach cannot.
 */
#include "tools/playtest/targets.hpp"

#include <cmath>
#include <sstream>

namespace playtest {
namespace {

using runtime::Rect;

/// Points are tried on a grid with this many steps from the middle to each edge.
constexpr int grid_reach = 8;

// The path and the mask are passed by value, so what one branch does to them never reaches its
// siblings. A clip that is not shown hides its whole subtree.
void collect(Clip& clip, std::string path, std::optional<Rect> mask, const Clip* level, std::vector<NamedClip>& found) {
    if (!clip.shown()) return;
    // Names above the level are dropped here, so paths inside it start afresh.
    if (&clip == level) path.clear();
    if (const std::string& name = clip.name().empty() ? clip.symbol() : clip.name(); !name.empty()) {
        path += (path.empty() ? "" : ".") + name;
        const bool masked_out = mask && !mask->overlaps(clip.bounds()) && !mask->contains(clip.to_stage()(Point{}));
        found.push_back({path, &clip, masked_out});
    }
    // This comes after the clip itself is recorded, so its mask affects only its descendants. An
    // inner mask replaces the outer one; the two are not intersected.
    if (clip.drawing().mask) mask = clip.to_stage()(*clip.drawing().mask);
    for (const auto& child : clip.children()) collect(*child, path, mask, level, found);
}

std::optional<Point> coordinates(const std::string& target) {
    std::istringstream text(target);
    Point point;
    char comma = 0;
    // The whole text must be used up: "12,40" is a point, but "12,40x" is not and goes on to be
    // looked up as a path.
    return text >> point.x >> comma >> point.y && comma == ',' && text.eof() ? std::optional{point} : std::nullopt;
}

NamedClip only_match(const Session& session, const std::string& ending) {
    const std::vector<NamedClip> found = matches(session, ending);
    if (found.size() == 1) return found.front();
    if (found.empty()) throw Failure("no visible clip is called " + ending + " in \"" + session.label() + '"');
    throw Failure(ending + " could be " + found[0].path + " or " + found[1].path);
}

/// Whether the icon's middle is out of sight, and if so taps the page button that brings it nearer.
bool page_towards(Session& session, const NamedClip& icon) {
    if (!icon.path.starts_with("gameMc.panel_mc.obj") || session.locked()) return false;
    // The nearest mask, on the icon itself or on an ancestor, is the window through which the icon
    // is seen.
    const Clip* window = icon.clip;
    while (window && !window->drawing().mask) window = window->parent();
    if (!window) return false;
    const Rect shown = window->to_stage()(*window->drawing().mask);
    const Point middle = icon.clip->bounds().centre();
    if (shown.contains(middle)) return false;
    tap(session, point_to_press(session, middle.y < shown.y ? "gameMc.pre_mc" : "gameMc.nex_mc"));
    return true;
}

} // namespace

std::vector<NamedClip> named_clips(const Session& session) {
    std::vector<NamedClip> found;
    collect(session.stage().root(), "", std::nullopt, session.game().level(), found);
    return found;
}

std::vector<NamedClip> matches(const Session& session, const std::string& ending) {
    std::vector<NamedClip> found = named_clips(session);
    // The ending must be the whole path or follow a dot: "pre_mc" finds "gameMc.pre_mc" but not
    // "gameMc.xpre_mc".
    std::erase_if(found,
                  [&](const NamedClip& each) { return each.path != ending && !each.path.ends_with('.' + ending); });
    return found;
}

std::optional<Point> press_point(const Clip& clip) {
    if (!clip.has_handler()) return std::nullopt;
    const Rect box = clip.bounds().intersection(runtime::stage_area);
    if (box.empty()) return std::nullopt;
    // Square rings grow outwards from the middle, so the first hit is on the innermost ring that
    // has one.
    for (int ring = 0; ring < grid_reach; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Only the edge of the ring is visited. On ring 2, rows -2 and 2 try five columns
            // each, and the rows between try just columns -2 and 2.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point{std::floor(box.centre().x + box.width * column / (2 * grid_reach)),
                                  std::floor(box.centre().y + box.height * row / (2 * grid_reach))};
                if (runtime::clip_at(clip.stage().root(), point) == &clip) return point;
            }
        }
    }
    return std::nullopt;
}

Point point_to_press(Session& session, const std::string& target) {
    if (const auto point = coordinates(target)) return *point;
    NamedClip found = only_match(session, target);
    while (page_towards(session, found)) found = only_match(session, target);
    if (const auto point = press_point(*found.clip)) return *point;
    if (!found.clip->has_handler()) throw Failure(found.path + " takes no press now");
    throw Failure(found.path +
                  (session.locked() ? " cannot be pressed while input is locked" : " is covered or off the stage"));
}

Point point_to_reach(const Session& session, const std::string& target) {
    if (const auto point = coordinates(target)) return *point;
    return only_match(session, target).clip->bounds().centre();
}

void tap(Session& session, Point point) {
    session.down(point);
    session.up(point);
    session.settle();
}

} // namespace playtest
