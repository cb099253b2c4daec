#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

/// What is decided when the game is packaged. `assets/settings.toml` holds the defaults and explains each of them.
struct Settings {
    static constexpr int slot_count = 30;

    struct AdvertUnits {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };
    struct Slot {
        std::string package; ///< Empty for an empty slot.
        std::string walkthrough;
    };
    struct Links {
        std::array<std::string, 3> more_games;
        std::string developer;
        std::array<std::string, 3> door1_promotions;
        std::string timed_level_store;
    };

    std::string probe_address;
    AdvertUnits adverts;
    std::array<Slot, slot_count> slots; ///< Level 1 comes first.
    Links links;
};

/// Says what is wrong, after the file and the line.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the defaults and then, key by key on top of them, `overrides` if that is given. Throws SettingsError.
Settings load_settings(const std::filesystem::path& defaults, const std::filesystem::path& overrides = {});

} // namespace app
