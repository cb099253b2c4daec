/*
 * Turns a display list into canvas pixels and returns the box that changed. Drawing drops what is
 * hidden, decodes missing sprites on the workers, gives each item an image, a matrix and a box in
 * canvas pixels, then composites the changed area in bands. The last list and its boxes are kept
 * to find that area next time. Sprites, their glowing or halved forms and set text share one
 * cache.
 */
#include "platform/render/renderer.hpp"

#include "runtime/pack.hpp"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using runtime::DisplayItem;
using runtime::DisplayList;
using runtime::Matrix;
using runtime::Rect;
using runtime::Sprite;

constexpr std::size_t cache_bytes = 24U << 20U;
constexpr int band_rows = 32;
/// Drawn smaller than this, an image would shimmer, and a halved one takes its place.
constexpr double least_scale = 0.45;

Rect rounded(const Rect& rect) {
    // Edges are rounded, not the width, so that neighbours still share an edge: x 0.4 with width
    // 1.2 spans 0 to 2, and a neighbour at 1.6 begins at 2.
    const double left = std::round(rect.x), top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

Rect area_of(const Image& image) {
    return {0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
}

/// A strip that cannot be decoded stays clear.
void decode_strip(const std::string& strip, int top, const Image& image) {
    const int rows = std::min(Sprite::strip_rows, image.height - top);
    WebPDecoderConfig config;
    if (rows <= 0 || !WebPInitDecoderConfig(&config)) return;
    // Bytes in the order B, G, R, A with alpha premultiplied are the image's own format on a
    // little-endian machine, so WebP decodes straight into its rows.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.row(top)), image.width * 4,
                            static_cast<std::size_t>(image.width) * rows * 4};
    if (WebPDecode(reinterpret_cast<const std::uint8_t*>(strip.data()), strip.size(), &config) != VP8_STATUS_OK)
        std::fill_n(image.row(top), image.width * rows, 0);
}

/// Leaves out what lies behind a picture that fills the stage, so that it is not even decoded.
DisplayList without_hidden(const DisplayList& list) {
    const auto backmost = std::find_if(list.rbegin(), list.rend(), [](const DisplayItem& item) {
        if (!item.sprite || !item.sprite->opaque || item.alpha < 1 || !is_upright(item.matrix)) return false;
        const Rect box = item.matrix(Rect{0, 0, 1.0 * item.sprite->width, 1.0 * item.sprite->height});
        return box.grown(0.01).intersection(item.mask) == runtime::stage_area;
    });
    // base() lies one past the item found, so prev steps back to it and the covering picture
    // itself stays in the list.
    return {backmost == list.rend() ? list.begin() : std::prev(backmost.base()), list.end()};
}

} // namespace

Renderer::Renderer(std::filesystem::path fonts)
    : canvas_(1280, 768), cache_(cache_bytes), typesetter_(std::move(fonts)) {}

void Renderer::resize(int width, int height) {
    canvas_ = Image(width, height);
    // The new pixels are unset, so the next draw must paint the whole canvas even if the list is
    // the same.
    blank_ = true;
}

Matrix Renderer::stage_to_canvas() const {
    return Matrix::scaling(width() / runtime::stage_area.width, height() / runtime::stage_area.height);
}

PixelBox Renderer::draw(const DisplayList& whole_list) {
    DisplayList list = without_hidden(whole_list);
    if (!blank_ && list == drawn_) return {};

    std::vector<std::shared_ptr<Image>> images = decode(list);
    std::vector<Placed> layers;
    for (std::size_t index = 0; index < list.size(); ++index)
        layers.push_back(images[index] ? place_sprite(list[index], images[index]) : place_text(list[index]));

    const Rect changed = blank_ ? area_of(canvas_) : difference(list, layers);
    // A changed height of 70 gives 3 bands, the last cut to 6 rows. Bands do not overlap, so
    // workers can paint them at once.
    workers_.share(static_cast<std::size_t>(std::ceil(changed.height / band_rows)), [&](std::size_t band) {
        const Rect rows{changed.x, changed.y + static_cast<double>(band) * band_rows, changed.width, band_rows};
        composite(layers, rows.intersection(changed), canvas_);
    });

    blank_ = false;
    drawn_ = std::move(list);
    drawn_boxes_.clear();
    for (const Placed& layer : layers) drawn_boxes_.push_back(layer.box);
    return {static_cast<int>(changed.x), static_cast<int>(changed.y), static_cast<int>(changed.width),
            static_cast<int>(changed.height)};
}

/// The pixels of each sprite of the list. Those that the cache lacks are decoded together, a strip to a job.
std::vector<std::shared_ptr<Image>> Renderer::decode(const DisplayList& list) {
    std::vector<std::shared_ptr<Image>> images;
    // Holding the sprites already cached keeps the additions below from evicting them while this
    // frame needs them.
    for (const DisplayItem& item : list) images.push_back(item.sprite ? cache_.find({item.sprite->id}) : nullptr);

    std::vector<std::pair<std::size_t, int>> strips;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const Sprite* sprite = list[index].sprite.get();
        // Looks again, as an earlier item with the same sprite may have just added it. Its strips
        // are then queued once.
        if (!sprite || (images[index] = cache_.find({sprite->id}))) continue;
        images[index] = cache_.add({sprite->id}, Image(sprite->width, sprite->height));
        for (int strip = 0; strip < std::ssize(sprite->strips); ++strip) strips.emplace_back(index, strip);
    }
    // The widest first, so that no core is left with a long job at the end.
    std::ranges::stable_sort(strips, std::greater{}, [&](auto strip) { return list[strip.first].sprite->width; });
    workers_.share(strips.size(), [&](std::size_t job) {
        const auto [index, strip] = strips[job];
        decode_strip(list[index].sprite->strips[strip], strip * Sprite::strip_rows, *images[index]);
    });
    return images;
}

Placed Renderer::place_sprite(const DisplayItem& item, std::shared_ptr<Image> image) {
    ImageCache::Key key{item.sprite->id};
    // Each step is cached under the key as it stands, so the key must be changed before the call.
    const auto derive = [&](Image (*make)(const Image&)) {
        std::shared_ptr<Image> known = cache_.find(key);
        image = known ? known : cache_.add(key, make(*image));
    };
    if (item.glows) {
        key.glows = true;
        derive(with_inner_glow);
    }
    const auto matrix = [&] {
        return stage_to_canvas() * item.matrix *
               Matrix::scaling(1.0 * item.sprite->width / image->width, 1.0 * item.sprite->height / image->height);
    };
    // A scale of 0.2 becomes 0.4 and then 0.8 after two halvings. The matrix is worked out anew
    // each time from the real sizes, since a width of 101 halves to 51 and the factor is not
    // exactly 2.
    while (matrix().stretch() < least_scale && image->width > 1 && image->height > 1) {
        ++key.halvings;
        derive(halved);
    }
    Placed placed = place(item, image, matrix());
    placed.hides = item.sprite->opaque && item.alpha >= 1 && is_upright(placed.matrix);
    return placed;
}

Placed Renderer::place_text(const DisplayItem& item) {
    Matrix matrix = stage_to_canvas() * item.matrix;
    runtime::TextStyle style = item.style;
    // Text is set at a whole size in canvas pixels, and the matrix makes up the rest. Size 20
    // stretched by 1.28 gives 26, a scale of 1.3, which leaves 1.28 / 1.3, about 0.985. If
    // upright, that is within 0.03 of 1 and is drawn unscaled.
    style.size = std::clamp(std::round(style.size * matrix.stretch()), 1.0, 400.0);
    const double scale = style.size / item.style.size;
    style.wrap = std::round(style.wrap * scale);

    // The key must cover whatever shapes the pixels; a style field left out would bring back text
    // set in another style. Position and alpha are applied later and stay out.
    std::string description = item.text;
    for (const double number : {style.size, style.wrap, 1.0 * style.colour, 1.0 * static_cast<int>(style.face),
                                1.0 * static_cast<int>(style.anchor)})
        description += ' ' + std::to_string(number);
    const ImageCache::Key key{runtime::digest(description)};
    std::shared_ptr<Image> image = cache_.find(key);
    if (!image) image = cache_.add(key, typesetter_.set(item.text, style));

    matrix = matrix * Matrix::scaling(1 / scale, 1 / scale);
    const bool nearly_true_to_size =
        is_upright(matrix) && std::abs(matrix.a - 1) < 0.03 && std::abs(matrix.d - 1) < 0.03;
    if (nearly_true_to_size) matrix.a = matrix.d = 1;
    matrix = matrix * Matrix::translation(
                          {-image->width * static_cast<int>(style.anchor) / 2.0, -1.0 * typesetter_.ascent(style)});
    // On whole pixels it stays crisp.
    if (nearly_true_to_size) matrix = Matrix::translation({std::round(matrix.e), std::round(matrix.f)});
    return place(item, std::move(image), matrix);
}

Placed Renderer::place(const DisplayItem& item, std::shared_ptr<Image> image, const Matrix& matrix) const {
    // A turned image's edges fade into neighbouring pixels, hence one more on each side. Rounding
    // then gives the whole pixels that painting expects.
    const Rect box = matrix(area_of(*image)).grown(is_upright(matrix) ? 0 : 1);
    return {std::move(image), matrix, rounded(box.intersection(stage_to_canvas()(item.mask))), item.alpha};
}

/// The box around every item that is not in both lists at the same place, counted from the back or from the front.
Rect Renderer::difference(const DisplayList& list, const std::vector<Placed>& layers) const {
    std::size_t old_end = drawn_.size(), new_end = list.size();
    // Trims what both lists share at the front. From A B C to A X B C this leaves A against A X,
    // so X's box alone is repainted.
    for (; old_end > 0 && new_end > 0 && drawn_[old_end - 1] == list[new_end - 1]; --old_end) --new_end;
    Rect changed;
    for (std::size_t index = 0; index < std::max(old_end, new_end); ++index) {
        if (index < old_end && index < new_end && drawn_[index] == list[index]) continue;
        // The old box counts too, so that what an item leaves behind is painted over.
        if (index < old_end) changed = changed.joined(drawn_boxes_[index]);
        if (index < new_end) changed = changed.joined(layers[index].box);
    }
    return changed;
}

} // namespace platform
