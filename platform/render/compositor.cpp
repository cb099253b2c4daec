/*
 * Paints layers onto a rectangle of the canvas with pixman, back to front. It first looks for the
 * frontmost layer that covers the rectangle and lets nothing through, and starts there; without
 * one it starts from opaque black, so no old pixels remain. Pixman works directly on the pixels of
 * the images it is given, so these must outlive the handles that wrap them.
 */
#include "platform/render/compositor.hpp"

#include <pixman.h>

#include <algorithm>

namespace platform {
namespace {

using Handle = std::unique_ptr<pixman_image_t, pixman_bool_t (*)(pixman_image_t*)>;

Handle wrap(const Image& image) {
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width, image.height, image.pixels.get(), image.width * 4),
            pixman_image_unref};
}

Handle solid(double alpha) {
    const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(std::min(alpha, 1.0) * 0xffff)};
    return {pixman_image_create_solid_fill(&colour), pixman_image_unref};
}

void blend(pixman_op_t operation, pixman_image_t* source, pixman_image_t* mask, pixman_image_t* canvas,
           const runtime::Rect& area) {
    // Areas are expected in whole pixels, as the casts cut off fractions. Source and canvas get
    // the same x and y, which leaves the mapping to the source's transform.
    const auto x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    pixman_image_composite32(operation, source, mask, canvas, x, y, 0, 0, x, y, static_cast<int>(area.width),
                             static_cast<int>(area.height));
}

void paint(const Placed& layer, const runtime::Rect& area, pixman_image_t* canvas) {
    // Pixman asks where in the source a canvas pixel comes from, hence the inverse: for an image
    // drawn at half size from the origin, canvas x 10 reads near 20.
    const runtime::Matrix m = layer.matrix.inverse();
    const pixman_f_transform exact{{{m.a, m.c, m.e}, {m.b, m.d, m.f}, {0, 0, 1}}};
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return; // Squashed too thin to see.
    const Handle source = wrap(*layer.image);
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Upright edges are kept hard, so that tiles meet without a seam; turned ones fade out, so that they are smooth.
    pixman_image_set_repeat(source.get(), is_upright(m) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    const Handle mask = layer.alpha < 1 ? solid(layer.alpha) : Handle(nullptr, pixman_image_unref);
    blend(layer.hides ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, source.get(), mask.get(), canvas, area);
}

} // namespace

void composite(std::span<const Placed> layers, const runtime::Rect& area, Image& canvas) {
    const Handle target = wrap(canvas);
    // Of five layers with the match at index 3, the reverse search stops after one step, and
    // last(2) keeps indices 3 and 4.
    const auto backmost = std::find_if(layers.rbegin(), layers.rend(), [&](const Placed& layer) {
        return layer.hides && layer.box.intersection(area) == area;
    });
    if (backmost == layers.rend())
        blend(PIXMAN_OP_SRC, solid(1).get(), nullptr, target.get(), area);
    else
        layers = layers.last(backmost - layers.rbegin() + 1);
    for (const Placed& layer : layers)
        if (const runtime::Rect shared = layer.box.intersection(area); !shared.empty())
            paint(layer, shared, target.get());
}

} // namespace platform
