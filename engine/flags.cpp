/*
 * Converts between flags and their names, and limits which flags can be set, all by one table of
 * banks. flag_named checks only the form of a name; the range is checked when the flag is set.
 */
#include "engine/flags.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

struct BankInfo {
    Bank bank;
    std::string_view prefix;
    int size;
};

constexpr std::array<BankInfo, 5> banks{{{Bank::taken, "t", 55},
                                         {Bank::used, "h", 55},
                                         {Bank::clue, "seen_c", 70},
                                         {Bank::solved, "code_c", 70},
                                         {Bank::door, "door", 15}}};

// Every value of Bank needs a row in the table, because the search result is dereferenced
// directly.
const BankInfo& info(Bank bank) {
    return *std::ranges::find(banks, bank, &BankInfo::bank);
}

} // namespace

int size_of(Bank bank) {
    return info(bank).size;
}

std::optional<Flag> flag_named(std::string_view name) {
    for (const BankInfo& bank : banks) {
        if (!name.starts_with(bank.prefix)) continue;
        int number = 0;
        const auto [end, error] = std::from_chars(name.begin() + bank.prefix.size(), name.end(), number);
        // The digits must reach the end of the name: "t12" gives number 12 of Bank::taken, while
        // "t12x" and a bare "t" give nothing.
        if (error == std::errc{} && end == name.end()) return Flag{bank.bank, number};
    }
    return std::nullopt;
}

bool Flags::has_all(const std::vector<Flag>& flags) const {
    return std::ranges::all_of(flags, [this](Flag flag) { return has(flag); });
}

void Flags::set(Flag flag) {
    // For Bank::taken, 1 to 55 are kept, while 0 and 56 are dropped silently.
    if (flag.number >= 1 && flag.number <= size_of(flag.bank)) set_.insert(flag);
}

std::vector<std::string> Flags::names() const {
    std::vector<std::string> names;
    // The set sorts by bank and then by number, so "t2" comes before "t10".
    for (const Flag flag : set_) names.push_back(std::string(info(flag.bank).prefix) + std::to_string(flag.number));
    return names;
}

} // namespace engine
