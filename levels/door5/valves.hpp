#pragma once

#include "engine/forms/opening.hpp"

namespace door5 {

/// The panel of the valves `one` to `five`, and the selector `adju` whose frame says which of them can be turned. It is
/// dead for a whole visit that begins without the gate, and forgets its progress when its view is left.
struct Valves {
    engine::Flag gate;
    engine::Flag solved;
    engine::Opening opening;

    void operator()(engine::Clip& clip, engine::Room& room) const;
};

} // namespace door5
