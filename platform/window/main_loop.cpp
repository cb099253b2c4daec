#include "platform/window/main_loop.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using runtime::Ms;

constexpr auto paint_period = 16667us;
/// Time beyond this is dropped after a stall, so that the player misses nothing and a sleeping laptop costs no score.
constexpr Ms longest_step = 200ms;
/// At rest, frames only let listeners see that nothing has changed. They are run in batches, since waking is what
/// costs.
constexpr Ms nap = 100ms;
/// Handlers often put their work off by a millisecond. Running that far ahead shows it in the very next picture.
constexpr Ms head_start = 2ms;

bool is_motion(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION;
}

bool spoils_window(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

} // namespace

MainLoop::MainLoop(runtime::Stage& stage, Window& window) : stage_(stage), window_(window), input_(stage) {
    paint();
    origin_ = Clock::now() - stage_.now();
}

bool MainLoop::step() {
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, sleep_ms());
    const Ms time = read_clock();
    stage_.advance_to(time);
    bool moved = false;
    bool urgent = false;
    for (; pending; pending = SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (spoils_window(event)) window_.expose();
        input_.handle(event, window_.size());
        (is_motion(event) ? moved : urgent) = true;
    }
    if (urgent) stage_.advance_to(time + head_start);

    // Only what comes in streams is paced: animation, and a mouse that may report a thousand times a second.
    const bool paced = moved || stage_.moving();
    paint_owed_ = paced && !urgent && Clock::now() < next_paint_;
    if (!paint_owed_) paint();
    if (paced || urgent || stage_.busy()) stirred_at_ = stage_.now();
    return true;
}

int MainLoop::sleep_ms() const {
    const bool at_rest = stage_.now() - stirred_at_ > nap;
    const Ms due = at_rest ? std::min(stage_.now() + nap, stage_.next_timer().value_or(Ms::max())) : stage_.next_due();
    Clock::time_point wake = origin_ + due;
    if (paint_owed_ || stage_.moving()) wake = std::min(wake, next_paint_);
    return static_cast<int>(std::max(std::chrono::ceil<Ms>(wake - Clock::now()), 0ms).count());
}

Ms MainLoop::read_clock() {
    const Ms time = std::chrono::floor<Ms>(Clock::now() - origin_);
    const Ms dropped = std::max(time - stage_.now() - longest_step, 0ms);
    origin_ += dropped;
    return time - dropped;
}

void MainLoop::paint() {
    // Keeps the beat while it can, and starts a new one after a rest.
    if (const auto now = Clock::now(); now >= next_paint_)
        next_paint_ = (now - next_paint_ < paint_period ? next_paint_ : now) + paint_period;
    window_.show(stage_.display_list());
    window_.set_hand_cursor(stage_.hand_cursor());
}

} // namespace platform
