#pragma once

#include "runtime/clip.hpp"

namespace runtime {

/// The clip that a press at this point of the stage would reach or be swallowed by, if any.
Clip* clip_at(Clip& root, Point point);

/// The one pointer: where it is, what it pressed, and what it drags.
class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    Point position() const { return position_; }
    bool is_down() const { return down_; }
    const Clip* pressed() const { return pressed_; }

    void move(Point to);
    void press();
    void release();
    void cancel();

    void start_drag(Clip& clip, Grip grip);
    void stop_drag(const Clip& clip);
    void forget(const Clip& clip);

private:
    Point in_parent_of(const Clip& clip) const;

    Clip& root_;
    Point position_{-1, -1};
    bool down_ = false;
    Clip* pressed_ = nullptr;
    Clip* dragged_ = nullptr;
    Point grip_; ///< From the pointer to the dragged clip's origin.
};

} // namespace runtime
