#pragma once

#include "tools/playtest/session.hpp"

namespace playtest {

/// Uses the level's own buttons to get to a fresh showing of its first room, unpaused. From the title screen it
/// resumes if it can. It stays put in an ending view and once the level is won.
void go_home(Session& session);

} // namespace playtest
