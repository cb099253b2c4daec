/*
 * Slides a text panel in and out and scrolls its content. The constructor measures the track,
 * window and content once and hooks the buttons and the thumb. A press on the thumb starts
 * listening for moves, each move places thumb and content, and release or cancel ends the
 * listening.
 */
#include "timed_level/walkthrough.hpp"

#include "runtime/stage.hpp"

#include <algorithm>

namespace timed_level {

using runtime::Ease;
using runtime::StageEvent;

Walkthrough::Walkthrough(runtime::Clip& walk, runtime::Clip& button)
    : walk_(walk), thumb_(walk["thumb"]), content_(walk["content"]), topLimit_(walk["track"].position().y),
      thumbRange_(walk["track"].bounds().height),
      contentRange_(content_.bounds().height - walk["window"].bounds().height) {
    // Read before any slide, so that closing brings the panel back to where it was drawn. Sliding
    // in changes only x, to 0.
    const runtime::Point parked = walk.position();
    button.on_click([this, parked] { slide_to({0, parked.y}, Ease::bounce_in); });
    walk["closeBtn"].on_click([this, parked] { slide_to(parked, Ease::out); });
    thumb_.set_hand_cursor(true);
    thumb_.on_press([this] { thumb_onMouseDown(); });
    for (const StageEvent event : {StageEvent::release, StageEvent::cancel})
        thumb_.listen(event, [this] { stage_onMouseUp(); });
}

void Walkthrough::slide_to(runtime::Point place, Ease ease) {
    walk_.tween({.position = place, .duration = runtime::Ms{500}, .ease = ease});
}

void Walkthrough::thumb_onMouseDown() {
    yOffset_ = pointer_y() - thumb_.position().y;
    thumb_.listen(StageEvent::move, [this] { stage_onMouseMove(); });
}

void Walkthrough::stage_onMouseMove() {
    // With topLimit_ 100 and thumbRange_ 200, a thumb at 150 gives 0.25, and the content moves up
    // by a quarter of contentRange_.
    const double y = std::clamp(pointer_y() - yOffset_, topLimit_, topLimit_ + thumbRange_);
    const double scrollPercent = (y - topLimit_) / thumbRange_;
    thumb_.set_position({thumb_.position().x, y});
    content_.set_position({content_.position().x, walk_["window"].position().y - scrollPercent * contentRange_});
}

void Walkthrough::stage_onMouseUp() {
    thumb_.listen(StageEvent::move, {});
}

double Walkthrough::pointer_y() const {
    // Brings the pointer from stage coordinates into the panel's own, in which the thumb and track
    // positions are given.
    return walk_.to_stage().inverse()(walk_.stage().pointer()).y;
}

} // namespace timed_level
