#pragma once

#include "runtime/drawing.hpp"

namespace runtime {

class Clip;

/// One sprite or one text to draw. It refers to nothing that could go away, so a list may be kept and compared with
/// the next to find what has changed.
struct DisplayItem {
    std::shared_ptr<const Sprite> sprite; ///< None for a text.
    std::string text;
    TextStyle style;
    Matrix matrix; ///< From the sprite's pixels, or the text's units, to the stage.
    Rect mask;     ///< The part of the stage that it may touch.
    double alpha = 1;
    bool glows = false;

    bool operator==(const DisplayItem&) const = default;
};

/// From back to front.
using DisplayList = std::vector<DisplayItem>;

DisplayList display_list(const Clip& root, const Clip* pressed);

} // namespace runtime
