/*
 * Runs the game on a clock moved by hand and plays the part of its device. Touches go to the stage
 * first and then to the watcher, while time passes only through waiting, which settling repeats
 * until all is quiet. What the game asks for is gathered until someone takes it. A restart
 * replaces the game but keeps the settings, records and device.
 */
#include "tools/playtest/session.hpp"

#include "platform/files.hpp"
#include "platform/links.hpp"

namespace playtest {
namespace {

using namespace std::chrono_literals;

// The division rounds down, so one is added to span a full frame: 24 frames a second would give 41
// + 1 = 42 ms.
constexpr Ms one_frame{1000 / runtime::Stage::frames_per_second + 1};
constexpr Ms longest_settle = 60s;

} // namespace

Session::Session(app::Settings settings, runtime::Records& records, runtime::Packs& packs,
                 std::chrono::year_month_day date)
    : settings_(std::move(settings)), date_(date), device_{speaker_, records, packs, *this, network_, *this} {
    restart();
}

Clip* Session::gameMc() const {
    return game_->level() ? game_->level()->find("gameMc") : nullptr;
}

std::string Session::label() const {
    return gameMc() ? std::string(gameMc()->label()) : "";
}

bool Session::locked() const {
    return gameMc() && !gameMc()->input();
}

runtime::Progress Session::progress() const {
    return game_->level() ? game_->level()->script().progress() : runtime::Progress{};
}

void Session::down(Point point) {
    stage().pointer_down(point);
    tell(Moment::pressed);
}

void Session::move(Point point) {
    stage().pointer_move(point);
    tell(Moment::moved);
}

void Session::up(Point point) {
    stage().pointer_up(point);
    tell(Moment::released);
}

void Session::wait(Ms time) {
    // The second test also runs what falls due exactly at the end. With nothing due and a longest
    // step of 1 s, waiting 2500 ms takes steps of 1000, 1000 and 500.
    for (const Ms end = stage().now() + time; stage().now() < end || stage().next_due() <= end;) {
        network_.deliver();
        stage().advance_to(std::min({stage().next_due(), stage().now() + longest_step, end}));
        tell(Moment::ticked);
    }
}

void Session::settle() {
    const Ms give_up = stage().now() + longest_settle;
    // It takes a whole quiet frame, since the shell looks at its level only once a frame.
    for (bool was_quiet = false;; wait(one_frame)) {
        const bool quiet = !locked() && !stage().busy();
        if (quiet && was_quiet) return;
        was_quiet = quiet;
        // The limit is measured on the stage's clock, not in real time.
        if (stage().now() > give_up) throw Failure(locked() ? "input stays locked" : "something never comes to rest");
    }
}

void Session::restart() {
    // The old game must be gone before the new one is built, as both would use the same device;
    // assigning alone would build the new one first.
    game_.reset();
    speaker_.stop_all();
    quit_ = false;
    game_ = std::make_unique<app::Game>(settings_, device_);
}

const platform::Renderer& Session::render() {
    // Made at the first drawing, so a session that draws nothing needs no renderer. Later calls
    // draw over the same pixels.
    if (!renderer_) renderer_.emplace(platform::share_folder() / "fonts");
    renderer_->draw(stage().display_list());
    return *renderer_;
}

Events Session::take_events() {
    // Log lines and links are stored as they come in, but sounds and adverts wait with their
    // owners and are fetched here.
    events_.sounds = speaker_.take_played();
    events_.adverts = game_->take_advert_requests();
    return std::exchange(events_, {});
}

void Session::tell(Moment moment) const {
    if (watcher) watcher(moment);
}

bool Session::open(const std::string& address) {
    // An address that leads nowhere is refused and leaves no trace in the events.
    if (!platform::link_target(address, platform::share_folder() / "pages")) return false;
    events_.links.push_back(address);
    return true;
}

} // namespace playtest
