#pragma once

#include "platform/render/compositor.hpp"
#include "platform/render/image_cache.hpp"
#include "platform/render/typesetter.hpp"
#include "platform/render/workers.hpp"
#include "runtime/display_list.hpp"

namespace platform {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// Draws display lists onto a canvas in memory, with the stage stretched to fill it. It needs no GPU, so the window,
/// playtest and previews all show the same pixels. It repaints only what differs from the list before.
class Renderer {
public:
    explicit Renderer(std::filesystem::path fonts);

    /// The next `draw` paints everything. The canvas starts at 1280×768.
    void resize(int width, int height);
    /// Gives the part of the canvas that has changed.
    PixelBox draw(const runtime::DisplayList& list);

    /// XRGB, row after row.
    const std::uint32_t* pixels() const { return canvas_.pixels.get(); }
    int width() const { return canvas_.width; }
    int height() const { return canvas_.height; }

private:
    runtime::Matrix stage_to_canvas() const;
    std::vector<std::shared_ptr<Image>> decode(const runtime::DisplayList& list);
    Placed place_sprite(const runtime::DisplayItem& item, std::shared_ptr<Image> image);
    Placed place_text(const runtime::DisplayItem& item);
    Placed place(const runtime::DisplayItem& item, std::shared_ptr<Image> image, const runtime::Matrix& matrix) const;
    runtime::Rect difference(const runtime::DisplayList& list, const std::vector<Placed>& layers) const;

    Image canvas_;
    bool blank_ = true;
    runtime::DisplayList drawn_;
    std::vector<runtime::Rect> drawn_boxes_;
    ImageCache cache_;
    Typesetter typesetter_;
    Workers workers_;
};

} // namespace platform
