/*
 * Builds, searches and rearranges the tree of clips. Each parent owns its children, and their
 * order in children_ is their depth, from back to front. A move takes the clip out of its parent
 * first and then hands it to its next owner: a place among its siblings, a new parent, or the
 * stage's list of removed clips. Removal marks the whole subtree, which bars later moves.
 */
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

#include <algorithm>
#include <stdexcept>

namespace runtime {

// The translation goes to position_ and the rest of the matrix to shape_, so each can change
// alone. The drawing is held by reference, so its pack must outlive the clip.
Clip::Clip(Stage& stage, Clip* parent, const Drawing& drawing, std::shared_ptr<Script> script)
    : script_(std::move(script)), stage_(stage), parent_(parent), drawing_(drawing), placed_(drawing.children.size()),
      playing_(drawing.loops),
      entered_at_(stage.now()), position_{drawing.matrix.e, drawing.matrix.f}, shape_{drawing.matrix.a,
                                                                                      drawing.matrix.b,
                                                                                      drawing.matrix.c,
                                                                                      drawing.matrix.d},
      alpha_(drawing.alpha), text_(drawing.text) {}

Clip* Clip::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
        // Only a child with neither name nor symbol is looked into, as if its contents lay
        // directly here.
        if (!child->name().empty() || !child->symbol().empty()) continue;
        if (Clip* inside = child->find(name)) return inside;
    }
    return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
    if (Clip* child = find(name)) return *child;
    throw std::logic_error("frame " + std::to_string(frame_) + " of \"" +
                           (this->name().empty() ? symbol() : this->name()) + "\" has no child \"" + std::string(name) +
                           '"');
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return (*this)[std::string(prefix) + std::to_string(number)];
}

int Clip::number() const {
    // Reads the digits at the end: "door12" gives 12. A name without any makes stoi throw.
    return std::stoi(name().substr(name().find_last_not_of("0123456789") + 1));
}

Clip& Clip::load(std::shared_ptr<const Drawing> pack, std::unique_ptr<Script> script) {
    Clip& root = *children_.emplace_back(std::make_unique<Clip>(stage_, this, *pack, std::move(script)));
    root.pack_ = std::move(pack);
    root.build_frame(1);
    if (removed_) {
        root.discard();
        return root;
    }
    root.script_->start(root);
    if (!root.removed_) root.begin();
    return root;
}

std::unique_ptr<Clip> Clip::take_out() {
    const auto place = parent_->children_.begin() + depth();
    std::unique_ptr<Clip> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Clip::move_to(Clip& parent) {
    if (removed_ || parent.removed_) return;
    // Solves for the map that, under the new parent, leaves the clip where it stands on the stage.
    // This and pose() must be read before the fields below change; keyed motion is folded in, and
    // is not applied again once the timeline is let go.
    const Matrix placed = parent.to_stage().inverse() * to_stage();
    alpha_ = pose().alpha;
    position_ = {placed.e, placed.f};
    shape_ = {placed.a, placed.b, placed.c, placed.d};
    scale_ = 1;
    rotation_ = 0;
    // What is inside it must let go of the old timeline too, which may soon be gone.
    const auto let_go = [old = timeline_](auto& self, Clip& clip) -> void {
        if (clip.timeline_ == old) clip.timeline_ = nullptr;
        for (const auto& child : clip.children_) self(self, *child);
    };
    let_go(let_go, *this);
    // Its new parent may outlast the pack that holds its drawing.
    for (const Clip* above = parent_; above && !pack_; above = above->parent_) pack_ = above->pack_;
    std::unique_ptr<Clip> self = take_out();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
}

int Clip::depth() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get) - siblings.begin());
}

void Clip::set_depth(int depth) {
    if (removed_) return;
    std::unique_ptr<Clip> self = take_out();
    auto& siblings = parent_->children_;
    // The size is taken without the clip itself, so bring_to_front() asks for one too many: among
    // three siblings it passes 3, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Clip::bring_to_front() {
    set_depth(static_cast<int>(parent_->children_.size()));
}

void Clip::remove() {
    if (removed_) return;
    stage_.removed_.push_back(take_out());
    discard();
}

void Clip::discard() {
    removed_ = true;
    playing_ = false;
    stage_.forget(*this);
    // Children go before the clip's own farewell_, which so finds everything inside already marked
    // removed.
    for (const auto& child : children_) child->discard();
    if (farewell_) farewell_();
}

} // namespace runtime
