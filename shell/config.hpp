#pragma once

#include "runtime/script.hpp"

#include <array>
#include <map>

namespace shell {

/// Level numbers run from 1 to this.
inline constexpr int level_count = 30;

/// The level that is open to everyone although it lies among the priced ones.
inline constexpr int free_level = 21;

/// What the shell is told when the application is put together.
struct Config {
    std::map<int, runtime::Package> packages; ///< By level number. A slot without one is empty.
    std::map<int, std::string> walkthroughs;  ///< Addresses, by level number.
    std::array<std::string, 3> store_pages;   ///< The addresses of the more-games tiles.
    std::string developer_page;
    std::string probe_address;
    std::string banner_unit;
    std::string interstitial_unit;
    std::string rewarded_unit;
};

} // namespace shell
