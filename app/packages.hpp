#pragma once

#include "app/settings.hpp"
#include "runtime/script.hpp"

namespace app {

/// Every level of this build.
std::vector<runtime::Package> packages(const Settings& settings);

} // namespace app
