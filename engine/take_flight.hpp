#pragma once

#include "engine/inventory.hpp"
#include "engine/navigation.hpp"

namespace engine {

/// Carries a pressed scene object to its slot, with input locked: in a room by way of the middle of the stage, where
/// it is shown off, and elsewhere directly. The object counts as held from the start, so a save cannot lose it.
void goto_inv_fun(Clip& object, Inventory& inventory, Navigation& navigation);

} // namespace engine
