/*
 * Keeps held objects as one list for each slot, so a slot's number is its position plus one.
 */
#include "engine/held_lists.hpp"

#include <algorithm>

namespace engine {

int HeldLists::slot_of(int object) const {
    const auto slot =
        std::ranges::find_if(objArr_, [object](auto& list) { return std::ranges::count(list, object) > 0; });
    return slot == objArr_.end() ? 0 : static_cast<int>(slot - objArr_.begin()) + 1;
}

int HeldLists::bullCount() const {
    // front() relies on no list being empty, which remove() ensures.
    for (const auto& list : objArr_)
        if (stack_.contains(list.front())) return static_cast<int>(list.size());
    return 0;
}

void HeldLists::add(int object) {
    if (holds(object)) return;
    // With a stack of 3 to 5, adding 1, 3, 2 and 4 gives {1}, {3, 4}, {2}.
    for (auto& list : objArr_)
        if (stack_.contains(object) && stack_.contains(list.front())) return list.push_back(object);
    objArr_.push_back({object});
}

void HeldLists::remove(int object) {
    for (auto& list : objArr_) std::erase(list, object);
    // Closes the gap: removing 1 from {1}, {3, 4} moves the stack to slot 1.
    std::erase_if(objArr_, [](const auto& list) { return list.empty(); });
}

} // namespace engine
