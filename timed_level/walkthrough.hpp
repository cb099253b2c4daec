#pragma once

#include "runtime/clip.hpp"

namespace timed_level {

/// The panel with the written way through. It slides in from where it was drawn, off the stage, and its text
/// follows a scroll thumb.
class Walkthrough {
public:
    /// `button` slides it in.
    Walkthrough(runtime::Clip& walk, runtime::Clip& button);

private:
    void slide_to(runtime::Point place, runtime::Ease ease);
    void thumb_onMouseDown();
    void stage_onMouseMove();
    void stage_onMouseUp();
    double pointer_y() const;

    runtime::Clip& walk_;
    runtime::Clip& thumb_;
    runtime::Clip& content_;
    double topLimit_;
    double thumbRange_;
    double contentRange_;
    double yOffset_ = 0; ///< Where the thumb was gripped.
};

} // namespace timed_level
