#pragma once

#include "engine/level.hpp"

namespace levels {

struct RoomLevel {
    std::string package;
    engine::Level (*table)();
};

/// Every room level. The build writes the list from the folders beside this file.
std::vector<RoomLevel> room_levels();

} // namespace levels
