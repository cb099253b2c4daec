#pragma once

#include <vector>

namespace engine {

/// One object number, or a run of them.
struct Objects {
    constexpr Objects() = default;
    constexpr Objects(int only) : first(only), last(only) {}
    constexpr Objects(int from, int to) : first(from), last(to) {}

    bool contains(int object) const { return first <= object && object <= last; }
    int size() const { return last - first + 1; }

    int first = 1;
    int last = 0;
};

/// Which objects are held in which slot. The slots are always packed from the first, in order of arrival, and the
/// members of the stack group share one.
class HeldLists {
public:
    explicit HeldLists(Objects stack) : stack_(stack) {}

    const std::vector<std::vector<int>>& slots() const { return objArr_; }
    /// Counted from 1; 0 if it is not held.
    int slot_of(int object) const;
    bool holds(int object) const { return slot_of(object) != 0; }
    /// How many members of the stack group are held.
    int bullCount() const;

    /// Does nothing if it is held already.
    void add(int object);
    void remove(int object);

private:
    Objects stack_;
    std::vector<std::vector<int>> objArr_; ///< One list of object numbers for each slot in use.
};

} // namespace engine
