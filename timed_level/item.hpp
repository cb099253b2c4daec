#pragma once

#include <string>
#include <vector>

namespace timed_level {

/// Something the player can hold. The names of its clips and flags all follow from one word, such as "pot1".
struct Item {
    std::string name; ///< Of its pickup, and of its picture on a board.

    bool operator==(const Item&) const = default;
    /// The name of its clip in the tray: "Pot1".
    std::string held() const;
    std::string taken() const { return name + "_taken"; }
    /// The flag that says it lies on its board.
    std::string hitted() const { return name + "_hitted"; }
};

using Items = std::vector<Item>;

/// `numbered("pot", 2)` is pot1 and pot2.
Items numbered(const std::string& kind, int count);
/// The flags that say that all of them lie on their board.
std::vector<std::string> hitted(const Items& items);
bool contains(const Items& items, const Item& item);

} // namespace timed_level
