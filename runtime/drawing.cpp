/*
 * Answers what a frame of a baked drawing holds, from the drawing alone and without making any
 * clips.
 */
#include "runtime/drawing.hpp"

#include <algorithm>

namespace runtime {

bool Drawing::is_on(int frame) const {
    return on.empty() ||
           std::ranges::any_of(on, [frame](FrameRange range) { return range.first <= frame && frame <= range.last; });
}

std::optional<int> Drawing::frame_of(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? std::nullopt : std::optional{found->frame};
}

bool Drawing::holds(std::string_view wanted, int frame) const {
    return std::ranges::any_of(children, [&](const Drawing& child) {
        // A child with its own timeline is searched at frame 1, where build_frame() would start
        // it; one without shares the given frame.
        return child.is_on(frame) && (child.symbol == wanted || child.holds(wanted, child.frames > 0 ? 1 : frame));
    });
}

} // namespace runtime
