/*
 * Paints an Order, the coats of one layer at a given scale, into a sprite. paint first sketches
 * the coats small to find where they have ink, then paints them in order on one canvas cut to the
 * joined area, crops that to its ink and encodes it. librsvg draws straight into the memory of a
 * Canvas, and encode takes the id and the WebP strips from its pixels. Places come either in units
 * of the drawing or in pixels, with the scale as pixels per unit. Where nothing shows, the result
 * is an empty Drawing.
 */
#include "tools/bake/painter.hpp"

#include "runtime/pack.hpp"
#include "tools/bake/layer.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

namespace bake {
namespace {

using runtime::Matrix;
using runtime::Rect;

/// Part of every key: raise it when the same order would be painted differently.
constexpr int painter_version = 2;
constexpr double most_pixels = 3.2e6;
constexpr double longest_side = 8000;
constexpr double longest_sketch_side = 800;
constexpr int largest_lossless = 96 * 96;

Rect whole_pixels(const Rect& region, double scale) {
    constexpr double slack = 1e-3; // Against rounding errors, which would add a row.
    // Edges go outwards to whole pixels: 10.2 to 20.7 at scale 2 is 20.4 to 41.4, which gives 20
    // to 42, a width of 22.
    const double left = std::floor(region.x * scale + slack);
    const double top = std::floor(region.y * scale + slack);
    return {left, top, std::ceil(region.right() * scale - slack) - left,
            std::ceil(region.bottom() * scale - slack) - top};
}

Rect in_units(const Rect& pixels, double scale) {
    return Matrix::scaling(1 / scale, 1 / scale)(pixels);
}

/// Premultiplied ARGB pixels of a part of the plane.
struct Canvas {
    Canvas(const Rect& whole, double pixels_per_unit)
        : area(whole), scale(pixels_per_unit), width(static_cast<int>(area.width)),
          height(static_cast<int>(area.height)), argb(static_cast<std::size_t>(width) * height) {}

    // x and y are places on the plane and must lie in area: with area.x at -20, an x of -18 is
    // column 2.
    std::uint32_t& at(double x, double y) {
        return argb[static_cast<std::size_t>(y - area.y) * width + static_cast<std::size_t>(x - area.x)];
    }
    void paint(const std::string& coat, const Rect& pixels);
    /// The box around what is not clear.
    Rect ink() const;

    Rect area; ///< In pixels, as are all places on a canvas.
    double scale;
    int width;
    int height;
    std::vector<std::uint32_t> argb;
};

void Canvas::paint(const std::string& coat, const Rect& pixels) {
    if (pixels.empty()) return;
    // The transform turns units into pixels of this part: at scale 2 with pixels.x at 4, unit 5
    // lands on 6.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Lato"><g{}>{}</g></svg>)",
        pixels.width, pixels.height, transform_markup({scale, 0, 0, scale, -pixels.x, -pixels.y}), coat);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle) {
        // The surface is no copy but a window on argb, with the canvas's own row length, so a coat
        // is painted over those before it. pixels must lie within area.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(&at(pixels.x, pixels.y)), CAIRO_FORMAT_ARGB32,
            static_cast<int>(pixels.width), static_cast<int>(pixels.height), width * 4);
        cairo_t* pen = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
        rsvg_handle_render_document(handle, pen, &viewport, &error);
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Both librsvg calls report here, after handle and surface are released. The message quotes
    // the coat from its last closing defs on, where the elements begin.
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("cannot paint (" + message + "): " + coat.substr(coat.rfind("</defs>"), 400));
}

Rect Canvas::ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (argb[static_cast<std::size_t>(y) * width + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{area.x + left, area.y + top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24U;
    if (alpha == 0 || alpha == 255) return pixel;
    // Cairo keeps colours multiplied by alpha, while WebP wants them plain. With alpha 128, a
    // channel of 64 becomes (64 * 255 + 64) / 128 = 128. The cap keeps a value over 255 from
    // spilling into the next channel.
    const auto channel = [&](unsigned shift) {
        return std::min(255U, ((pixel >> shift & 255U) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24U | channel(16) | channel(8) | channel(0);
}

std::string encode_strip(std::uint32_t* argb, int width, int rows, bool lossless) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    // The preset fills the whole config, so the settings below have to follow it.
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, lossless ? 30 : 82) || !WebPPictureInit(&picture))
        throw std::runtime_error("libwebp is of another version");
    WebPMemoryWriterInit(&writer);
    config.lossless = lossless;
    config.method = 3;
    config.use_sharp_yuv = 1;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width;
    picture.height = rows;
    picture.argb = argb;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture);
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("cannot encode a sprite");
    return bytes;
}

runtime::Sprite encode(Canvas& canvas, const Rect& ink) {
    runtime::Sprite sprite{.width = static_cast<int>(ink.width), .height = static_cast<int>(ink.height)};
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) argb.push_back(unpremultiplied(canvas.at(ink.x + x, ink.y + y)));
    // The digest sees a plain run of pixels, so the width is added to tell 2 by 4 from 4 by 2 of
    // one colour.
    sprite.id = runtime::digest({reinterpret_cast<const char*>(argb.data()), argb.size() * 4}) + sprite.width;
    sprite.opaque = std::ranges::all_of(argb, [](std::uint32_t pixel) { return pixel >> 24U == 255; });
    // The last strip takes the rows left over. The size of the whole sprite chooses lossless
    // coding, up to 9216 pixels, so its strips agree.
    for (int top = 0; top < sprite.height; top += runtime::Sprite::strip_rows)
        sprite.strips.push_back(encode_strip(&argb[static_cast<std::size_t>(top) * sprite.width], sprite.width,
                                             std::min(runtime::Sprite::strip_rows, sprite.height - top),
                                             argb.size() <= largest_lossless));
    return sprite;
}

} // namespace

// Rounding to thousandths keeps tiny differences out of the key, and the lower limit keeps the
// scale above zero: 1.23456 becomes 1.235 and 0.0001 becomes 0.001. pixels and key are computed
// from scale, so it has to be declared before them.
Order::Order(std::vector<std::string> svg, const Rect& within, double pixels_per_unit)
    : coats(std::move(svg)), scale(std::max(std::round(pixels_per_unit * 1000), 1.0) / 1000),
      pixels(whole_pixels(within, scale)),
      key(runtime::digest(fmt::format("{} {} {} {} {} {} {}", painter_version, scale, pixels.x, pixels.y, pixels.width,
                                      pixels.height, fmt::join(coats, "")))) {}

runtime::Drawing paint(const Order& order) {
    // Effects cost by the size of the canvas, so a quick sketch first finds out where each coat has anything to paint.
    const Rect region = in_units(order.pixels, order.scale);
    // A region 4000 units wide and less high, at scale 2, is sketched at min(0.25, 800 / 4000) =
    // 0.2.
    const double sketch_scale = std::min(order.scale / 8, longest_sketch_side / std::max(region.width, region.height));
    std::vector<Rect> places;
    Rect wanted;
    for (const std::string& coat : order.coats) {
        Canvas sketch(whole_pixels(region, sketch_scale), sketch_scale);
        sketch.paint(coat, sketch.area);
        const Rect ink = sketch.ink();
        // Three sketch pixels of margin make up for faint edges that the sketch may miss; at an
        // eighth of the scale they are 24 final pixels. An empty place is kept, so that places and
        // coats share their indices.
        places.push_back(ink.empty() ? ink : in_units(ink.grown(3), sketch_scale).intersection(region));
        wanted = wanted.joined(places.back());
    }
    if (wanted.empty()) return {};

    // An area of 2000 by 1000 units allows a scale of sqrt(1.6), about 1.26, by its pixels and 4
    // by its longer side, so an order at scale 2 is painted at 1.26.
    const double scale = std::min({order.scale, std::sqrt(most_pixels / (wanted.width * wanted.height)),
                                   longest_side / std::max(wanted.width, wanted.height)});
    Canvas canvas(whole_pixels(wanted, scale), scale);
    for (std::size_t coat = 0; coat < places.size(); ++coat)
        if (!places[coat].empty())
            canvas.paint(order.coats[coat], whole_pixels(places[coat], scale).intersection(canvas.area));
    const Rect ink = canvas.ink();
    if (ink.empty()) return {};
    // The box is in units, so a lowered scale costs sharpness and not size.
    return {.sprite = std::make_shared<runtime::Sprite>(encode(canvas, ink)), .sprite_box = in_units(ink, scale)};
}

} // namespace bake
