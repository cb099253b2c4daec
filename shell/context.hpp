#pragma once

#include "runtime/clip.hpp"
#include "shell/profile.hpp"

namespace shell {

using runtime::Clip;

/// The labels of the shell's timeline.
namespace screen {
inline constexpr const char* main_page = "mainpage";
inline constexpr const char* level_select = "level";
inline constexpr const char* game = "game";
} // namespace screen

/// What every piece of the shell shares. The pieces last as long as the shell, while most of their clips come and go
/// with the screens, so they find a clip by name whenever they need it.
struct Context {
    runtime::Device device;
    Config config;
    Profile profile{device.records};
    Clip* root = nullptr; ///< Set when the shell starts.
    int lev = free_level; ///< The current level number.

    Clip& operator[](std::string_view name) const { return (*root)[name]; }
    bool shows(std::string_view label) const { return root->label() == label; }
    void log(std::string_view line) const { device.system.log(line); }

    /// The package in that slot, if there is one.
    const runtime::Package* package(int level) const {
        const auto found = config.packages.find(level);
        return found == config.packages.end() ? nullptr : &found->second;
    }
};

/// Makes a button that acts when the pointer goes down on it.
inline void wire_press(Clip& button, runtime::Action action) {
    button.set_hand_cursor(true);
    button.on_press(std::move(action));
}

/// Makes a button that acts when the pointer goes down and comes up again on it.
inline void wire_click(Clip& button, runtime::Action action) {
    button.set_hand_cursor(true);
    button.on_click(std::move(action));
}

} // namespace shell
