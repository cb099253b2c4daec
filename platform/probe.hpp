#pragma once

#include <set>
#include <stop_token>
#include <string>

namespace platform {

/// Whether a web server answers at that address, with whatever status. Waits some seconds at most, and gives up at
/// once when asked to stop.
bool answers(const std::string& address, const std::stop_token& stop);

/// The device's own addresses, which change as it joins and leaves networks.
std::set<std::string> local_addresses();

} // namespace platform
