/*
 * Turns a save into a JSON record and back. Both directions walk the table from `stored_banks`, so
 * keys and lengths agree, and both use arrays whose element N sits at index N. The writer also
 * adds spare banks and counters with fixed contents, which the reader does not take up. The reader
 * fills a fresh save while it checks the record, and at the first misfit returns nothing, so a
 * half-filled save never reaches the caller.
 */
#include "engine/level_record.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

struct StoredBank {
    const char* key;
    Bank bank;
    int length;
};

// The first two banks have one flag for each object, so their length follows the level; the other
// lengths are fixed.
std::array<StoredBank, 5> stored_banks(int totalObject) {
    return {{{"ArrT", Bank::taken, totalObject},
             {"ArrH", Bank::used, totalObject},
             {"ArrS", Bank::clue, 70},
             {"ArrC", Bank::solved, 70},
             {"ArrD", Bank::door, 25}}};
}

/// A bank that no level uses. Its flags from `first` to `last` are false, and the others have no value.
struct SpareBank {
    const char* key;
    int length, first, last;
};

// `ArrL`, for example, has 60 elements: 1 to 14 are null, 15 to 50 are false and 51 to 60 are
// null.
constexpr std::array<SpareBank, 8> spare_banks{{{"ArrF", 70, 1, 30},
                                                {"ArrJ", 25, 1, 25},
                                                {"ArrK", 25, 1, 25},
                                                {"ArrO", 25, 1, 25},
                                                {"ArrP", 25, 1, 25},
                                                {"ArrR", 25, 1, 25},
                                                {"ArrL", 60, 15, 50},
                                                {"ArrG", 100, 1, 100}}};

// Each name yields two fields, one ending in `Count` and one in `num`, both 0.
constexpr std::array spare_stacks{"cull", "dull", "eull", "full", "gull", "hull"};

/// Stored arrays are numbered from 1, behind an empty string.
json numbered(int length, const auto& element) {
    // The leading element takes index 0, so no reader has to subtract 1. A length of 0 leaves that
    // element alone, which still passes `is_numbered`.
    json array = json::array({""});
    for (int number = 1; number <= length; ++number) array.push_back(element(number));
    return array;
}

bool is_numbered(const json& value) {
    // The test for emptiness has to come before `front`, which needs an element.
    return value.is_array() && !value.empty() && value.front() == "";
}

bool read_bank(const json& array, const StoredBank& stored, Flags& flags) {
    if (!is_numbered(array)) return false;
    // A shorter array is accepted and leaves the remaining flags unset; elements past the stored
    // length are not looked at.
    for (int number = 1; number <= stored.length && number < std::ssize(array); ++number) {
        const json& value = array[number];
        // Null is valid, because the writer puts it where a number is beyond the size of the bank.
        // It sets no flag.
        if (!value.is_boolean() && !value.is_null()) return false;
        if (value == true) flags.set({stored.bank, number});
    }
    return true;
}

// On failure `held` may be partly filled, so the caller has to discard it.
bool read_held(const json& lists, int totalObject, HeldLists& held) {
    if (!is_numbered(lists)) return false;
    for (auto list = lists.begin() + 1; list != lists.end(); ++list) {
        if (!is_numbered(*list)) return false;
        // The slot this list must get, taken before anything is added. With two slots filled it is
        // 3, and each object of the list must then land in slot 3.
        const auto slot = std::ssize(held.slots()) + 1;
        for (auto object = list->begin() + 1; object != list->end(); ++object) {
            // The type is tested first, so the comparisons and `holds` see an integer. An object
            // listed twice is refused, as it is already held.
            if (!object->is_number_integer() || *object < 1 || *object > totalObject || held.holds(*object))
                return false;
            held.add(*object);
            if (held.slot_of(*object) != slot) return false; // Only the stack group shares a slot, and it has but one.
        }
    }
    return true;
}

} // namespace

json to_record(const Save& save, int totalObject, Objects stack) {
    const auto& slots = save.held.slots();
    // Nests one numbered array for each slot in an outer one. With object 3 in slot 1 and objects
    // 5 and 6 in slot 2, the inner arrays carry 3, then 5 and 6; `describe` chooses between names
    // and plain numbers.
    const auto slot_lists = [&](const auto& describe) {
        return numbered(static_cast<int>(slots.size()), [&](int slot) {
            const std::vector<int>& list = slots[slot - 1];
            return numbered(static_cast<int>(list.size()), [&](int place) { return describe(list[place - 1]); });
        });
    };
    // This goes by the taken flags and not by what is held, so `bullnum` stays at the size of the
    // stack after its members are used up.
    bool any_member_taken = false;
    for (int member = stack.first; member <= stack.last; ++member) any_member_taken |= save.flags.has(t(member));

    json record{{"Arr", slot_lists([](int object) { return "obj" + std::to_string(object); })},
                {"onArr", slot_lists([](int object) { return object; })},
                {"bullCount", save.held.bullCount()},
                {"bullnum", any_member_taken ? stack.size() : 0},
                {"ArrZ", numbered(2, [](int) { return 0; })},
                {"default_coin", default_coin}};
    for (const StoredBank& stored : stored_banks(totalObject))
        record[stored.key] = numbered(stored.length, [&](int number) {
            // The size is tested first, so the flags are not asked for a number outside their
            // bank.
            return number <= size_of(stored.bank) ? json(save.flags.has({stored.bank, number})) : json();
        });
    for (const SpareBank& spare : spare_banks)
        record[spare.key] = numbered(spare.length, [&](int number) {
            return spare.first <= number && number <= spare.last ? json(false) : json();
        });
    for (const std::string name : spare_stacks) record[name + "Count"] = record[name + "num"] = 0;
    return record;
}

std::optional<Save> from_record(const json& record, int totalObject, Objects stack) {
    // `Arr` has to be present, but its contents are not read: the held lists come from `onArr`
    // alone.
    if (!record.is_object() || !record.contains("Arr") || !record.contains("onArr")) return std::nullopt;
    Save save{{}, HeldLists(stack)};
    // A bank that is absent is no error; its flags stay unset.
    for (const StoredBank& stored : stored_banks(totalObject))
        if (record.contains(stored.key) && !read_bank(record[stored.key], stored, save.flags)) return std::nullopt;
    // Only the type of these is checked. Their values are not taken up, and the writer computes
    // them anew.
    for (const char* key : {"bullCount", "bullnum", "default_coin"})
        if (record.contains(key) && !record[key].is_number()) return std::nullopt;
    if (!read_held(record["onArr"], totalObject, save.held)) return std::nullopt;
    return save;
}

} // namespace engine
