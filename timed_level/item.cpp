/*
 * Builds the names, flags and numbered lists of items, and finds an item in a list by its name.
 */
#include "timed_level/item.hpp"

#include <algorithm>
#include <cctype>

namespace timed_level {

std::string Item::held() const {
    // The name must not be empty, as front needs a character. The cast turns the int from toupper
    // back into a char that can be joined to a string.
    return static_cast<char>(std::toupper(name.front())) + name.substr(1);
}

Items numbered(const std::string& kind, int count) {
    Items items;
    for (int number = 1; number <= count; ++number) items.push_back({kind + std::to_string(number)});
    return items;
}

std::vector<std::string> hitted(const Items& items) {
    std::vector<std::string> flags;
    for (const Item& item : items) flags.push_back(item.hitted());
    return flags;
}

bool contains(const Items& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

} // namespace timed_level
