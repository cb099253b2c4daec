#pragma once

#include "tools/playtest/session.hpp"

namespace playtest {

struct NamedClip {
    std::string path; ///< Names or symbols joined by dots. In a level it starts at `gameMc`.
    Clip* clip;
    bool masked_out; ///< It lies wholly outside a mask, like an icon on another inventory page.
};

/// Every visible clip that has a name or a symbol, from back to front.
std::vector<NamedClip> named_clips(const Session& session);

/// The visible clips whose paths end so.
std::vector<NamedClip> matches(const Session& session, const std::string& ending);

/// A place where a press reaches the clip's own handler now, as near to its middle as can be.
std::optional<Point> press_point(const Clip& clip);

/// Where to press a target: "X,Y", or the ending of exactly one path. Pages the inventory to an icon first.
Point point_to_press(Session& session, const std::string& target);

/// Where to move or release: "X,Y", or the middle of a clip's box.
Point point_to_reach(const Session& session, const std::string& target);

/// Down, up and settle.
void tap(Session& session, Point point);

} // namespace playtest
