/*
 * Moves the player's fields between memory and one JSON record. The constructor sets defaults and
 * lets usable stored values replace them. Two visitor functions list the keys of the coin and
 * progress groups, and the same lists serve reading and writing. A store call copies its group
 * into the retained body and flushes the whole body, so changes to the other group's fields stay
 * unsaved until that group is stored.
 */
#include "shell/profile.hpp"

#include <cmath>

namespace shell {
namespace {

using nlohmann::json;
using Hints = PerLevel<std::set<int>>;

constexpr const char* owner = "shell";
constexpr const char* record = "room1";

/// A field that holds a whole number within limits.
struct Whole {
    // A reference, so decode can write to the profile's field through a Whole passed by value.
    int& value;
    int least;
    int most;
};

void decode(const json& stored, Whole field) {
    if (!stored.is_number()) return;
    const auto number = stored.get<double>();
    // The range is tested before the cast, which keeps the cast from overflowing. 10.0 is accepted
    // as 10, while 10.5 or a number beyond the limits leaves the default in place.
    if (number >= field.least && number <= field.most && number == std::floor(number))
        field.value = static_cast<int>(number);
}

void decode(const json& stored, bool& field) {
    if (stored.is_boolean()) field = stored.get<bool>();
}

void decode(const json& stored, std::optional<double>& field) {
    if (stored.is_number()) field = stored.get<double>();
}

void decode(const json& stored, Hints& field) {
    if (!stored.is_array()) return;
    // Entry 0 is a placeholder in the table and in each row, so both loops start at 1. A shorter
    // table leaves the remaining levels without hints, and entries past the last level are
    // ignored.
    for (std::size_t level = 1; level < std::min(stored.size(), field.size()); ++level) {
        const json& bought = stored[level];
        for (std::size_t frame = 1; bought.is_array() && frame < bought.size(); ++frame)
            if (bought[frame] == 1) field[level].insert(static_cast<int>(frame));
    }
}

json encode(Whole field) {
    return field.value;
}

json encode(bool field) {
    return field;
}

json encode(const std::optional<double>& field) {
    // An absent value is written as null, which decode skips because it is not a number, so it
    // stays absent on the next run.
    return field ? json(*field) : json();
}

json encode(const Hints& field) {
    json table = json::array({""});
    for (int level = 1; level <= level_count; ++level) {
        json& bought = table.emplace_back(json::array({""}));
        // Indexing past the end of a JSON array fills the gap with nulls: a level with only frame
        // 3 bought becomes placeholder, null, null, 1.
        for (const int frame : field[level]) bought[frame] = 1;
    }
    return table;
}

auto writer(json& body) {
    return [&body](const std::string& key, const auto& field) { body[key] = encode(field); };
}

} // namespace

template <class Visit>
void Profile::visit_coins(Visit visit) {
    // A stored balance outside 0 to most_coins is ignored, and the player has starting_coins
    // again.
    visit("coinPoint", Whole{coinPoint, 0, most_coins});
    visit("mycoinvar", Whole{mycoinvar, 0, 1});
}

template <class Visit>
void Profile::visit_progress(Visit visit) {
    visit("hintarr", hintarr);
    visit("giftDay", Whole{giftDay, 1, 31});
    for (int level = 1; level <= level_count; ++level) {
        visit("levelopen_" + std::to_string(level), levelopen[level]);
        visit("Walkthrough_" + std::to_string(level), Walkthrough[level]);
        visit("levelCompletedPoints_" + std::to_string(level), levelCompletedPoints[level]);
    }
    visit("lastFbShare", lastFbShare);
    visit("lastFbInvite", lastFbInvite);
    visit("lastTwShare", lastTwShare);
    visit("lastcommanShare", lastcommanShare);
    visit("isFacebookAvaiable", isFacebookAvaiable);
    visit("isFacebookAvaiable1", isFacebookAvaiable1);
    visit("isTwitterAvaiable", isTwitterAvaiable);
    visit("commanShare", commanShare);
}

Profile::Profile(runtime::Records& records) : records_(records), body_(records.read(owner, record)) {
    // Anything but an object is replaced, since the key lookups below and the writers need one.
    if (!body_.is_object()) body_ = json::object();
    // These defaults must precede the reading, so that a stored levelopen value wins. Levels 1 to
    // 6 cost nothing and start open, as does free_level.
    for (int level = 1; level <= level_count; ++level)
        levelopen[level] = checkCoinsOpen(level) == 0 || level == free_level;
    const auto reader = [this](const std::string& key, auto&& field) {
        if (const auto stored = body_.find(key); stored != body_.end()) decode(*stored, field);
    };
    visit_coins(reader);
    visit_progress(reader);
}

void Profile::storeobject() {
    visit_coins(writer(body_));
    flush();
}

void Profile::storeobject1() {
    visit_progress(writer(body_));
    flush();
}

void Profile::store_both() {
    // The coins only go into the body here; storeobject1 adds the progress and makes the single
    // flush.
    visit_coins(writer(body_));
    storeobject1();
}

void Profile::flush() {
    records_.flush(owner, record, body_);
}

} // namespace shell
