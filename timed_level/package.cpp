/*
 * Describes the level to the runtime by its name and a factory, which keeps the store address and
 * gives each new Engine a copy.
 */
#include "timed_level/package.hpp"

#include "timed_level/engine.hpp"

namespace timed_level {

runtime::Package package(std::string store_address) {
    return {.name = "timed_level",
            .make_script = [address = std::move(store_address)](
                               const runtime::Device& device) { return std::make_unique<Engine>(device, address); },
            .hides_loader = false};
}

} // namespace timed_level
