#pragma once

#include "runtime/clip.hpp"
#include "runtime/display_list.hpp"
#include "runtime/listeners.hpp"
#include "runtime/pointer.hpp"

#include <map>

namespace runtime {

/// The display tree with its clock and its pointer. Time and input come in from outside and a display list goes
/// out, so the same input always gives the same run. Each call that brings time or input is one event or several;
/// clips removed during an event are freed at its end.
class Stage {
public:
    static constexpr int frames_per_second = 30;

    explicit Stage(Speaker& speaker);

    /// An empty clip into which packs are loaded.
    Clip& root() { return root_; }
    const Clip& root() const { return root_; }

    Ms now() const { return now_; }
    /// Runs every timer and frame that falls due up to then, in order.
    void advance_to(Ms time);
    /// When the next timer or frame falls due.
    Ms next_due() const;
    std::optional<Ms> next_timer() const { return schedule_.next_due(); }
    /// Whether the picture may change between now and `next_due`.
    bool moving() const;
    /// Whether a one-shot timer, a tween or a scripted animation is under way. Idle loops do not count.
    bool busy() const;

    void pointer_down(Point point);
    void pointer_move(Point point);
    void pointer_up(Point point);
    void pointer_cancel();
    void pointer_leave();
    void key_down(Key key);
    /// Also cancels a touch.
    void deactivate();

    Point pointer() const { return pointer_.position(); }
    bool hand_cursor();
    DisplayList display_list() const { return runtime::display_list(root_, pointer_.pressed()); }

private:
    friend class Clip;

    struct Sound {
        const Clip* owner;
        Channel channel;
    };

    Ms next_frame_at() const;
    void run_frame();
    void notify(StageEvent event);
    void forget(const Clip& clip);

    Speaker& speaker_;
    Ms now_{};
    std::int64_t frames_run_ = 0;
    Schedule schedule_;
    std::map<StageEvent, Listeners<>> listeners_;
    Listeners<Key> key_listeners_;
    std::vector<Sound> sounds_;
    Drawing nothing_;
    Clip root_;
    Pointer pointer_;
    std::vector<std::unique_ptr<Clip>> removed_;
};

} // namespace runtime
