#pragma once

#include "tools/playtest/session.hpp"

#include <random>

namespace testing_support {

/// Where a fumbler's presses may fall.
enum class Reach { level, everywhere };

/// Plays like someone who is not paying attention: presses and drags at random, mostly on things that take a press,
/// and seldom waits for anything to finish.
class Fumbler {
public:
    Fumbler(unsigned seed, Reach reach) : random_(seed), reach_(reach) {}

    /// A few commands, with coordinates only, so that they can be replayed.
    std::string next(const playtest::Session& session);
    bool one_in(unsigned chances) { return below(chances) == 0; }
    unsigned below(std::size_t limit) { return static_cast<unsigned>(random_() % limit); }

private:
    enum class Aim { handlers, any_clip };

    std::string point(const playtest::Session& session, Aim aim);

    std::mt19937 random_;
    Reach reach_;
};

} // namespace testing_support
