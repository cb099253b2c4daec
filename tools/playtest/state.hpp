#pragma once

#include "tools/playtest/session.hpp"

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// The answer to `look`.
nlohmann::json look(const Session& session);

/// Tests a flag, "label=s12", "screen=level" or "coins=20"; a leading '!' negates it, and "a|b" is either.
bool holds(const Session& session, std::string_view condition);

} // namespace playtest
