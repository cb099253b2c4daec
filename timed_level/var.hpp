#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace timed_level {

/// All the progress of one play. A scene's clips are made afresh on every visit and redraw themselves from it.
///
/// Flags go by the names that the drawings test in `data-when`, and only `resetVar` clears them: `<item>_taken`,
/// `<item>_hitted` (placed on its board), `check1` to `check10` (a clue seen or a lock opened), `hit1` (the cuckoo
/// called), `anim_played1` (the pig broken) and `finalclue` (the call made).
class Var {
public:
    bool Pause = false;
    int gameScore = 0;
    int cframe = 0; ///< The frame to which the open close-up returns.

    void set(std::string_view flag) { flags_.emplace(flag); }
    bool operator[](std::string_view flag) const { return flags_.contains(flag); }
    bool all(const std::vector<std::string>& flags) const {
        return std::ranges::all_of(flags, [this](const std::string& flag) { return (*this)[flag]; });
    }
    std::vector<std::string> flags() const { return {flags_.begin(), flags_.end()}; }
    void resetVar() { *this = {}; }

private:
    std::set<std::string, std::less<>> flags_;
};

} // namespace timed_level
