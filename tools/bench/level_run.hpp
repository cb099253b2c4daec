#pragma once

#include <nlohmann/json_fwd.hpp>

namespace bench {

/// Plays a slot's solution in a real window, drawing sixty frames for each second of a virtual clock. Gives the
/// times in milliseconds ("title", "view", "frame"), where the worst of them were ("view_at", "frame_at"), and the
/// most memory that this process has held ("mib").
nlohmann::json run_level(int slot);

} // namespace bench
