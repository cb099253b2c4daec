#pragma once

#include "tools/sounds/sound.hpp"

#include <map>
#include <string>

namespace sounds {

/// The effects, by the names that the game plays them under.
std::map<std::string, Sound> effects();

/// The background loop: a slow waltz in A minor, for music box and harp.
Sound music();

} // namespace sounds
