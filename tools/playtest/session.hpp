#pragma once

#include "app/game.hpp"
#include "platform/reachability.hpp"
#include "platform/render/renderer.hpp"
#include "tools/common/silent_speaker.hpp"

namespace playtest {

using runtime::Clip;
using runtime::Ms;
using runtime::Point;

/// A command could not be carried out, or an expectation does not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What has just happened, for those who watch a session.
enum class Moment { pressed, moved, released, ticked };

/// What the game has asked of its device.
struct Events {
    std::vector<std::string> log, sounds, links, adverts;
};

/// The real game without a window, on a clock that moves only when it is told to.
class Session : private runtime::System, private runtime::Browser {
public:
    static constexpr std::chrono::year_month_day default_date{std::chrono::year{2026} / 6 / 15};

    Session(app::Settings settings, runtime::Records& records, runtime::Packs& packs,
            std::chrono::year_month_day date = default_date);

    app::Game& game() const { return *game_; }
    runtime::Stage& stage() const { return game_->stage(); }
    const tools::SilentSpeaker& speaker() const { return speaker_; }
    /// The hosted level's engine clip, or null.
    Clip* gameMc() const;
    std::string label() const;
    bool locked() const;
    bool won() const { return label() == "gover"; }
    bool has_quit() const { return quit_; }
    runtime::Progress progress() const;

    void down(Point point);
    void move(Point point);
    void up(Point point);
    void wait(Ms time);
    /// Waits until input is on and nothing but idle loops is under way.
    void settle();
    /// Drops the application without warning, and starts it again on the same records.
    void restart();

    /// Draws the stage as it is now.
    const platform::Renderer& render();
    /// All since the last call.
    Events take_events();

    std::function<void(Moment)> watcher;
    /// Time passes in steps up to the next timer or frame, and no longer than this.
    Ms longest_step = std::chrono::seconds(1);

private:
    void tell(Moment moment) const;
    void log(std::string_view line) override { events_.log.emplace_back(line); }
    std::chrono::year_month_day today() const override { return date_; }
    void quit() override { quit_ = true; }
    bool open(const std::string& address) override;

    app::Settings settings_;
    std::chrono::year_month_day date_;
    tools::SilentSpeaker speaker_;
    platform::Reachability network_;
    runtime::Device device_;
    Events events_;
    bool quit_ = false;
    std::unique_ptr<app::Game> game_;
    std::optional<platform::Renderer> renderer_;
};

} // namespace playtest
