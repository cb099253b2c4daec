#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class Bank { taken, used, clue, solved, door };

/// One flag of a bank. All of a level's progress is flags and held objects.
struct Flag {
    Bank bank;
    int number;

    auto operator<=>(const Flag&) const = default;
};

/// Object N has been taken from its scene.
constexpr Flag t(int number) {
    return {Bank::taken, number};
}
/// Object N has been used on its drop target.
constexpr Flag h(int number) {
    return {Bank::used, number};
}
/// Clue N has been seen, or step N done.
constexpr Flag seen_c(int number) {
    return {Bank::clue, number};
}
/// Puzzle N has been solved.
constexpr Flag code_c(int number) {
    return {Bank::solved, number};
}
/// Door N has been opened.
constexpr Flag door(int number) {
    return {Bank::door, number};
}

/// How many flags a bank has.
int size_of(Bank bank);

/// The flag that goes by a name such as "seen_c3".
std::optional<Flag> flag_named(std::string_view name);

/// The flags that are set. Nothing clears one but a new game.
class Flags {
public:
    bool has(Flag flag) const { return set_.contains(flag); }
    bool has_all(const std::vector<Flag>& flags) const;
    /// A number beyond its bank stays unset.
    void set(Flag flag);
    std::vector<std::string> names() const;

private:
    std::set<Flag> set_;
};

} // namespace engine
