#pragma once

#include "app/game.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace shell_test {

using nlohmann::json;
using runtime::Clip;
using runtime::Ms;
using Strings = std::vector<std::string>;

/// A device that notes what it is asked, and fails when it is told to. The shell and the adverts are the baked ones;
/// every level is a bare `gameMc` with the labels start, s1, s2, s3 and end, of which s1 and s2 have hints.
struct Phone : runtime::Speaker, runtime::Records, runtime::Packs, runtime::Browser, runtime::Network, runtime::System {
    runtime::Channel play(std::string_view, runtime::Repeat) override { return runtime::Channel::none; }
    bool playing(runtime::Channel) const override { return false; }
    void stop(runtime::Channel) override {}
    void stop_all() override { ++silences; }

    json read(const std::string&, const std::string&) override { return profile; }
    void flush(const std::string&, const std::string&, const json& body) override { flushes.push_back(profile = body); }
    void clear(const std::string&, const std::string&) override { profile = {}; }

    std::shared_ptr<const runtime::Drawing> load(const std::string& name) override;
    bool open(const std::string& address) override;

    std::unique_ptr<runtime::Monitor> monitor(const std::string& address, std::function<void()> report) override;
    void on_change(std::function<void()> listener) override { network_changed = std::move(listener); }
    void set_online(bool now);

    void log(std::string_view line) override { lines.emplace_back(line); }
    std::chrono::year_month_day today() const override { return std::chrono::year{2026} / 3 / day; }
    void quit() override { quitted = true; }

    json profile;
    std::vector<json> flushes;
    Strings lines, links;
    std::string broken_pack;
    bool browser_works = true, online = true, quitted = false;
    int day = 15, silences = 0, monitors = 0;
    std::function<void()> network_changed, status_report;
};

/// The game on a `Phone`, played with real presses. Slots 1, 2, 7 and 9 hold levels that hide the loading
/// animation, and slot 21 one that does not.
class Shell : public testing::Test {
protected:
    Shell();

    /// Starts the application, or drops it without warning and starts it again.
    void start();
    /// Starts it with that balance and goes to the level select.
    void start_with(int coins);
    void reach_level_select();
    /// Starts it with that balance, and plays slot 1 as far as that view.
    void play(int coins, const char* view);
    void show_view(const char* view);

    /// A path is instance names or symbols from the stage down, joined by dots.
    Clip& clip(const std::string& path);
    /// Whether a press on the middle of the clip would reach it.
    bool reachable(const std::string& path);
    /// Down and up on its middle, with no time passing.
    void press(const std::string& path);
    /// Presses a clip that must be within reach, and lets a few frames pass.
    void tap(const std::string& path);
    void wait(int milliseconds);
    void close_interstitial();

    std::string screen() { return std::string(game->shell().label()); }
    long logged(const std::string& line) const { return std::ranges::count(phone.lines, line); }
    static std::string slot(int level) { return "comm1.commonlevel1.S" + std::to_string(level); }

    Phone phone;
    app::Settings settings;
    std::unique_ptr<app::Game> game;
    int level_ticks = 0; ///< Counted by a timer of the hosted level.
};

} // namespace shell_test
