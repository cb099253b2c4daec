#pragma once

#include "runtime/script.hpp"

namespace timed_level {

/// The Snowed-in Lodge: a level played against the clock, on an engine of its own. It keeps no record.
/// `store_address` is where its "More games" buttons lead.
runtime::Package package(std::string store_address);

} // namespace timed_level
