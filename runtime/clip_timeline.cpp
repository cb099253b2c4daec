/*
 * Moves a clip from frame to frame and keeps its children and scripts in step. Entering a frame
 * notes the time, rebuilds the children and then runs the scripts, those of new children before
 * the clip's own. A script may itself go to another frame, so entries_ counts the entries, and a
 * run that finds the count changed gives up.
 */
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace runtime {

std::string_view Clip::label() const {
    const Label* last = nullptr;
    for (const Label& label : drawing_.labels)
        if (label.frame <= frame_ && (!last || label.frame > last->frame)) last = &label;
    return last ? std::string_view(last->name) : std::string_view();
}

int Clip::frame_of(const Frame& frame) const {
    const auto* label = std::get_if<std::string>(&frame.which);
    const int number = label ? drawing_.frame_of(*label).value_or(0) : std::get<int>(frame.which);
    if (number < 1 || number > frames())
        throw std::logic_error('"' + (name().empty() ? symbol() : name()) + "\" has no frame " +
                               (label ? *label : std::to_string(number)));
    return number;
}

void Clip::play() {
    // A clip that already plays keeps entered_at_, or its playhead would jump back to the start of
    // the frame.
    if (playing_ || removed_) return;
    playing_ = true;
    entered_at_ = stage_.now();
}

void Clip::goto_and_stop(const Frame& frame) {
    stop();
    if (const int target = frame_of(frame); target != frame_) enter(target);
}

void Clip::goto_and_play(const Frame& frame) {
    // Comes before enter(), so that a script on the new frame has the last word on whether the
    // clip plays.
    play();
    if (const int target = frame_of(frame); target != frame_) enter(target);
}

bool Clip::show_labelled(std::string_view label) {
    const std::optional<int> frame = drawing_.frame_of(label);
    visible_ = frame.has_value();
    if (frame) goto_and_stop(*frame);
    return visible_;
}

void Clip::next_frame() {
    goto_and_stop(std::min(frame_ + 1, frames()));
}

void Clip::on_frame(const Frame& frame, Action script) {
    scripts_.emplace_back(frame_of(frame), std::move(script));
}

void Clip::enter(int frame) {
    if (removed_) return;
    frame_ = frame;
    entered_at_ = stage_.now();
    ++entries_;
    build_frame(frame);
    run_scripts();
}

/// Makes and removes children to suit a frame. No script runs here, so the tree is whole before the first one does.
void Clip::build_frame(int frame) {
    const Clip* timeline = drawing_.frames > 0 || pack_ ? this : timeline_;
    for (std::size_t index = 0; index < placed_.size(); ++index) {
        const Drawing& wanted = drawing_.children[index];
        const bool on = wanted.is_on(frame);
        if (!on && !placed_[index]) continue;
        const auto is_placed = [&](const auto& clip) { return &clip->drawing_ == &wanted && clip->timeline_; };
        if (!placed_[index]) {
            // Addresses within the drawing's children rise from back to front, so a new clip goes
            // before the first one made from a later drawing.
            const auto in_front = std::ranges::find_if(children_, [&](const auto& child) {
                return child->timeline_ != timeline || &child->drawing_ > &wanted;
            });
            Clip& child = **children_.insert(in_front, std::make_unique<Clip>(stage_, this, wanted, script_));
            child.timeline_ = timeline;
            child.build_frame(wanted.frames > 0 ? 1 : frame);
        } else if (const auto child = std::ranges::find_if(children_, is_placed); child != children_.end()) {
            if (!on)
                (*child)->remove();
            else if (wanted.frames == 0)
                (*child)->build_frame(frame);
        }
        // Records what the frame holds, not what still exists: a child that a script removed comes
        // back only after its drawing has been off and on again.
        placed_[index] = on;
    }
}

void Clip::begin() {
    begun_ = true;
    const unsigned entry = entries_;
    if (!symbol().empty()) script_->attach(*this);
    // If attach() led to another frame, enter() has already run the scripts.
    if (entry == entries_) run_scripts();
}

void Clip::begin_children() {
    // A list of its own, since a script may change the tree; a removed clip stays readable to the end of the event.
    std::vector<Clip*> children;
    for (const auto& child : children_) children.push_back(child.get());
    for (Clip* child : children) {
        if (child->removed_) continue;
        if (!child->begun_)
            child->begin();
        else if (child->drawing_.frames == 0 && child->timeline_)
            child->begin_children();
    }
}

void Clip::run_scripts() {
    const unsigned entry = entries_;
    begin_children();
    // Runs a copy, and goes by index, since a script may call on_frame() and so move the vector's
    // contents.
    for (std::size_t index = 0; index < scripts_.size() && entry == entries_ && !removed_; ++index)
        if (scripts_[index].first == frame_) Action{scripts_[index].second}();
}

/// The current frame, plus the share of it that has passed while the timeline plays.
double Clip::playhead() const {
    if (!playing_) return frame_;
    const std::chrono::duration<double> passed = stage_.now() - entered_at_;
    // Entered at 1000 with the next frame due at 1040, frame 3 gives 3.25 at 1010. The floor of
    // one keeps the divisor above zero.
    return frame_ + passed / std::max(stage_.next_frame_at() - entered_at_, Ms{1});
}

} // namespace runtime
