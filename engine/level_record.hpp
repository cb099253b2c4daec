#pragma once

#include "engine/flags.hpp"
#include "engine/held_lists.hpp"

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Every level keeps its record under this name, each under its own package as the owner.
inline const std::string record_name = "mynew";

/// A number that the record carries and `cointxt` shows; nothing changes it.
inline constexpr int default_coin = 25;

/// All that outlives a visit to a level.
struct Save {
    Flags flags;
    HeldLists held;
};

nlohmann::json to_record(const Save& save, int totalObject, Objects stack);

/// Nothing, unless the record holds a save that this level could have written.
std::optional<Save> from_record(const nlohmann::json& record, int totalObject, Objects stack);

} // namespace engine
