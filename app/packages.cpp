/*
 * Lists the levels that can be played: one package for each room level, with a function that
 * creates its room on demand, and the timed level at the end.
 */
#include "app/packages.hpp"

#include "engine/room.hpp"
#include "levels/room_levels.hpp"
#include "timed_level/package.hpp"

namespace app {

std::vector<runtime::Package> packages(const Settings& settings) {
    std::vector<runtime::Package> all;
    for (const levels::RoomLevel& level : levels::room_levels()) {
        const auto promotions =
            level.package == "door1" ? engine::Promotions(settings.links.door1_promotions) : std::nullopt;
        // Captures copies, since the function runs after this loop and its locals are gone.
        all.push_back({level.package, [level, promotions](const runtime::Device& device) {
                           return std::make_unique<engine::Room>(level.package, level.table(), promotions, device);
                       }});
    }
    all.push_back(timed_level::package(settings.links.timed_level_store));
    return all;
}

} // namespace app
