#pragma once

// The instruments. Every wave starts and ends in silence, so that none of them clicks.

#include "tools/sounds/sound.hpp"

#include <string_view>

namespace sounds {

/// The pitch in hertz of a note such as "A4" or "G#5".
double pitch(std::string_view note);

/// A knock on wood.
Wave wood(double hertz, double seconds);
/// A tine of a music box.
Wave chime(double hertz, double seconds);
/// A soft plucked string.
Wave harp(double hertz, double seconds);
/// A quiet tone that swells and fades.
Wave pad(double hertz, double seconds);
/// A round blip that slides from one pitch to another.
Wave glide(double from_hertz, double to_hertz, double seconds);
/// Something rubbing along: a band of noise that slides, swells and fades.
Wave rub(double from_hertz, double to_hertz, double seconds);

} // namespace sounds
