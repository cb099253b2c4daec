/*
 * Flattens the tree of clips into a list of what has to be drawn. The walk adds a clip's own
 * sprite and text before its children, which gives the order from back to front. Each call has its
 * own copy of the inherited state, so a clip affects what is inside it but not its siblings.
 */
#include "runtime/display_list.hpp"

#include "runtime/clip.hpp"

namespace runtime {
namespace {

constexpr double pressed_scale = 0.92;

/// `state` carries what the clip inherits.
void collect(const Clip& clip, DisplayItem state, const Clip* pressed, DisplayList& list) {
    if (!clip.shown()) return;
    const Drawing& drawing = clip.drawing();
    const Pose pose = clip.pose();
    state.matrix = state.matrix * pose.matrix;
    state.alpha *= pose.alpha;
    state.glows = state.glows || clip.glows();
    if (&clip == pressed && drawing.button) {
        // Shrinks the button about its middle on the stage: a point 50 from the middle moves to
        // 46.
        const Point middle = clip.bounds().centre();
        state.matrix = Matrix::translation(middle) * Matrix::scaling(pressed_scale, pressed_scale) *
                       Matrix::translation(Point{} - middle) * state.matrix;
    }
    if (drawing.mask) state.mask = state.mask.intersection(state.matrix(*drawing.mask));
    // Nothing inside could show either, so the whole branch ends here.
    if (state.alpha <= 0 || state.mask.empty() || !state.matrix.invertible()) return;

    if (const Rect& box = drawing.sprite_box; drawing.sprite && state.matrix(box).overlaps(state.mask)) {
        DisplayItem& item = list.emplace_back(state);
        item.sprite = drawing.sprite;
        // Fits the sprite's pixels to its box: 200 pixels across a box 100 wide are scaled by 0.5.
        item.matrix = state.matrix * Matrix::translation({box.x, box.y}) *
                      Matrix::scaling(box.width / drawing.sprite->width, box.height / drawing.sprite->height);
    }
    if (drawing.style && !clip.text().empty()) {
        DisplayItem& item = list.emplace_back(state);
        item.text = clip.text();
        item.style = *drawing.style;
    }
    for (const auto& child : clip.children()) collect(*child, state, pressed, list);
}

} // namespace

DisplayList display_list(const Clip& root, const Clip* pressed) {
    DisplayList list;
    collect(root, {.mask = stage_area}, pressed, list);
    return list;
}

} // namespace runtime
