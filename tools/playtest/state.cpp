/*
 * Answers questions about a session through a const reference: look gathers a JSON snapshot, and
 * holds evaluates a text condition by calling itself on ever shorter pieces. Both read the same
 * flags, label, screen label and coins, so a condition can be worked out by eye from a snapshot.
 * The clips come from named_clips, and press_point tells where each could be pressed at this
 * moment.
 */
#include "tools/playtest/state.hpp"

#include "tools/playtest/targets.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace playtest {

using nlohmann::json;

json look(const Session& session) {
    json clips = json::array();
    for (const auto& [path, clip, masked_out] : named_clips(session)) {
        if (masked_out) continue;
        const runtime::Rect box = clip->bounds();
        const auto point = press_point(*clip);
        clips.push_back(
            {{"path", path},
             {"frame", clip->frame()},
             {"frames", clip->frames()},
             {"box", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}},
             {"point", point ? json{std::lround(point->x), std::lround(point->y)} : json()},
             {"text", clip->drawing().style ? json(clip->text()) : json()}});
    }
    const runtime::Progress progress = session.progress();
    return {{"ms", session.stage().now().count()},
            {"screen", session.game().shell().label()},
            {"label", session.label()},
            {"locked", session.locked()},
            {"coins", session.game().coins()},
            {"held", progress.held},
            {"flags", progress.flags},
            {"clips", clips}};
}

bool holds(const Session& session, std::string_view condition) {
    // Splitting at '|' before looking at '!' makes negation bind tighter: "!a|b" means (not a) or
    // b.
    if (const auto bar = condition.find('|'); bar != std::string_view::npos)
        return holds(session, condition.substr(0, bar)) || holds(session, condition.substr(bar + 1));
    if (condition.starts_with('!')) return !holds(session, condition.substr(1));
    const auto equals = condition.find('=');
    // A flag that is not set is simply false, whereas an unknown subject before '=' throws below.
    if (equals == std::string_view::npos) return std::ranges::count(session.progress().flags, condition) > 0;
    const std::string_view subject = condition.substr(0, equals);
    const std::string_view value = condition.substr(equals + 1);
    if (subject == "label") return session.label() == value;
    if (subject == "screen") return session.game().shell().label() == value;
    // The number is compared as text, so "coins=020" does not match 20 coins.
    if (subject == "coins") return std::to_string(session.game().coins()) == value;
    throw Failure("cannot test " + std::string(subject));
}

} // namespace playtest
