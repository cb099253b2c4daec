/*
 * Reads TOML files into a Settings object and refuses every key or value it does not know.
 * fields_of maps each dotted key to the string it fills and the check for its value; apply walks
 * the parsed tables, builds the same dotted keys and writes through those pointers. The defaults
 * and the overrides go into one object in turn, so a key that the overrides leave out keeps its
 * default.
 */
#include "app/settings.hpp"

#include "platform/files.hpp"
#include "platform/links.hpp"

#include <toml++/toml.h>

#include <map>

namespace app {
namespace {

/// What a value must be, unless it is empty.
struct Kind {
    bool (*accepts)(std::string_view);
    const char* description;
};

// Accepts every string, but a number or a boolean still fails, because apply asks for a string
// node first.
constexpr Kind text{[](std::string_view) { return true; }, "a text"};
constexpr Kind package_name{platform::is_plain_name, "a name of letters, digits, '_' and '-'"};
constexpr Kind web_address{platform::is_web_address, "an http or https address"};
constexpr Kind link{platform::is_link, "an http or https address, or page:NAME"};

struct Field {
    std::string* value;
    Kind kind;
};

/// Every setting, by its dotted key.
using Fields = std::map<std::string, Field>;

// The map points into `settings`, so it must not be used after that object is gone.
Fields fields_of(Settings& settings) {
    Fields fields{
        {"network.probe_address", {&settings.probe_address, web_address}},
        {"adverts.banner", {&settings.adverts.banner, text}},
        {"adverts.interstitial", {&settings.adverts.interstitial, text}},
        {"adverts.rewarded", {&settings.adverts.rewarded, text}},
        {"links.developer", {&settings.links.developer, link}},
        {"links.timed_level_store", {&settings.links.timed_level_store, link}},
    };
    // Keys count from 1: the first address is "links.more_games.1".
    for (int number = 1; std::string & address : settings.links.more_games)
        fields["links.more_games." + std::to_string(number++)] = {&address, link};
    for (int number = 1; std::string & address : settings.links.door1_promotions)
        fields["links.door1_promotions." + std::to_string(number++)] = {&address, link};
    for (int number = 1; Settings::Slot & slot : settings.slots) {
        const std::string key = "slots." + std::to_string(number++);
        fields[key + ".package"] = {&slot.package, package_name};
        fields[key + ".walkthrough"] = {&slot.walkthrough, link};
    }
    return fields;
}

[[noreturn]] void refuse(const std::filesystem::path& file, const toml::source_region& where, std::string_view why) {
    throw SettingsError(file.string() + ':' + std::to_string(where.begin.line) + ": " + std::string(why));
}

void apply(const toml::table& table, const std::string& prefix, const Fields& fields,
           const std::filesystem::path& file) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        // A key is a setting, a table above settings, or unknown. The map is sorted, so
        // lower_bound finds the first setting below a table if there is one. For "slots.31" it
        // finds "slots.4.package", which does not start with "slots.31.", and the key is refused.
        if (const auto field = fields.find(key); field != fields.end()) {
            const auto& [target, kind] = field->second;
            const auto* value = node.as_string();
            // An empty string passes for every kind, so the overrides can blank out a default.
            if (!value || !(value->get().empty() || kind.accepts(value->get())))
                refuse(file, node.source(), key + " must be " + kind.description + ", in quotes");
            *target = value->get();
        } else if (const auto inner = fields.lower_bound(key + '.');
                   inner == fields.end() || !inner->first.starts_with(key + '.')) {
            refuse(file, node.source(), "there is no setting " + key);
        } else if (node.is_table()) {
            apply(*node.as_table(), key + '.', fields, file);
        } else {
            // With `slots = 1` the message names "slots.1.package" as its example.
            refuse(file, node.source(), key + " must be a table, with keys such as " + inner->first);
        }
    }
}

void read_into(Settings& settings, const std::filesystem::path& file) {
    const auto content = platform::read_file(file);
    if (!content) throw SettingsError(file.string() + ": the settings cannot be read");
    try {
        apply(toml::parse(*content), "", fields_of(settings), file);
    } catch (const toml::parse_error& error) {
        // Only syntax errors arrive here. A SettingsError thrown by apply is of another type and
        // passes through unchanged.
        refuse(file, error.source(), error.description());
    }
}

} // namespace

Settings load_settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    // If either file is refused, this local is dropped, so the caller never receives half-read
    // settings.
    Settings settings;
    read_into(settings, defaults);
    if (!overrides.empty()) read_into(settings, overrides);
    return settings;
}

} // namespace app
