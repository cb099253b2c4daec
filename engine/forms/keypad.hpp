#pragma once

#include "engine/forms/opening.hpp"

namespace engine {

/// What a wrong entry turns into.
enum class Mismatch { shows_error, empties };

/// A code lock with the digit keys `BN0` to `BN9`, the key `ok`, perhaps the clear key `BNX`, and the entry `Txt1`.
/// Its keys act on a click.
struct Keypad {
    std::string symbol;
    std::string code;
    Flag gate;
    Flag solved;
    Mismatch mismatch = Mismatch::empties;
    Opening opening;

    void attach(Clip& clip, Room& room) const;
};

} // namespace engine
