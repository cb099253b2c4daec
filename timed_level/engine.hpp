#pragma once

#include "timed_level/game.hpp"
#include "timed_level/level_clock.hpp"
#include "timed_level/music.hpp"

namespace timed_level {

/// The script of the whole package. It leads from the start page through a play to the score page, looks after
/// pause and the quit dialog, and gives each clip that appears its behaviour.
class Engine : public runtime::Script {
public:
    Engine(const runtime::Device& device, std::string store_address);

    void start(Clip& root) override;
    void attach(Clip& clip) override;
    bool flag(std::string_view name) const override;
    runtime::Progress progress() const override;

private:
    void show_start_page();
    void init();
    void goverFunc();
    void show_score_page();
    void hook_pause();
    void hook_quit_dialog();
    void hook_store_button(Clip& button);

    runtime::Device device_;
    std::string store_address_;
    LevelClock clock_;
    // Both exist from `start` on.
    std::optional<Game> game_;
    std::optional<Music> music_;
};

} // namespace timed_level
