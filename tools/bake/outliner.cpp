/*
 * Walks SVG files from the root down and builds the tree of clips. visit sorts the nodes: still
 * ones go whole into the layer of the open clip, others get a clip through add_clip or hand their
 * place and style down through pass_through. Siblings do not affect each other's Path, while they
 * share an Open, which grows. end_layer turns the layer into an Order and a child that refers to
 * it by index, and it runs before a clip is added, so children stay in painting order.
 */
#include "tools/bake/outliner.hpp"

#include "tools/bake/values.hpp"
#include "tools/bake/vocabulary.hpp"

#include <glob.h>

#include <algorithm>

namespace bake {
namespace {

using runtime::Drawing;

constexpr int deepest_file_nesting = 16;

/// A taken object leaves its place and is shown off large, so it needs all of itself, and more pixels.
constexpr std::string_view scene_object = "obj_mc";

bool shows_in_still(const Element& element, const std::vector<std::string>& flags) {
    const auto is_set = [&](std::string_view flag) { return std::ranges::count(flags, flag) > 0; };
    // The dash keeps 10 and 12-20 from counting as frame 1.
    const auto starts_at_one = [](const std::string& range) { return range == "1" || range.starts_with("1-"); };
    return runtime::is_met(parse_condition(element.value("data-when")), is_set) &&
           (!element.with("data-on") || std::ranges::any_of(split(element.value("data-on")), starts_at_one));
}

std::vector<std::filesystem::path> matching(const std::filesystem::path& pattern) {
    glob_t found{};
    // Without GLOB_NOSORT the paths come sorted, which gives add_each steady frame numbers;
    // without a match the zeroed struct yields an empty list.
    glob(pattern.c_str(), 0, nullptr, &found);
    std::vector<std::filesystem::path> files(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    globfree(&found);
    return files;
}

} // namespace

Drawing Outliner::outline(const std::filesystem::path& file) {
    Drawing root;
    fill_from_file(file, {document(file), root, nullptr, {}}, {});
    return root;
}

const Document& Outliner::document(const std::filesystem::path& file) {
    // Normalising lets a/../b.svg and b.svg share one Document. The Documents sit behind pointers,
    // so references held by an Open stay valid while more are loaded.
    auto& known = documents_[file.lexically_normal()];
    if (!known) known = std::make_unique<Document>(file.lexically_normal());
    return *known;
}

/// The path at the start of a new clip, which keeps only what is inherited.
Outliner::Path Outliner::start_path(const Path& outer) {
    std::string attributes;
    // A clip's content is written apart from the groups around the clip, so their style has to be
    // spelled out again as a wrapper. Matrix and alpha restart, because the clip takes them.
    for (const auto& [key, value] : outer.style) attributes += attribute_markup(key, value);
    return {.wrappers = {{++wrappers_made_, attributes}}, .style = outer.style, .still = outer.still};
}

void Outliner::visit(pugi::xml_node node, Open& open, const Path& path) {
    if (!is_drawn(node.name())) return;
    if (!is_live(node) && !open.document.holds_live(node))
        return open.layer.add(node, path.wrappers, Layer::Placement::keep);

    const Element element(open.document, node);
    if (path.still && !shows_in_still(element, *path.still)) return;
    // Inside a still, only a mask, a placed file or a text field needs a clip; other live elements
    // melt into the layer.
    const bool needs_clip = path.still
                                ? element.with("data-mask") || element.with("data-file") || element.is_text_field()
                                : std::ranges::any_of(element.links(), is_live);
    if (needs_clip)
        add_clip(element, open, path);
    else
        pass_through(element, open, path);
}

/// An element that is no clip itself hands its place and opacity down to its content.
void Outliner::pass_through(const Element& element, Open& open, Path path) {
    // Frozen in a still, an element with data-keys stands as it does on frame 1.
    const runtime::Pose first = element.motion().at(1);
    const runtime::Matrix matrix = element.matrix() * first.matrix;
    const double alpha = element.opacity() * first.alpha;
    if (!matrix.invertible()) return;
    // The place is kept twice: path.matrix and path.alpha reach the clips further in, and the
    // wrapper reaches the shapes written as SVG. Opacity is written only below 1, since Layer does
    // not split what lies under that attribute.
    path.matrix = path.matrix * matrix;
    path.alpha *= alpha;
    path.wrappers.push_back(
        {++wrappers_made_,
         transform_markup(matrix) + (alpha < 1 ? attribute_markup("opacity", std::to_string(alpha)) : "")});
    visit_content(element, open, std::move(path));
}

void Outliner::visit_content(const Element& element, Open& open, Path path) {
    const pugi::xml_node last = element.last();
    const bool is_use = last.name() == std::string_view("use");
    const bool is_shape = !is_use && last.name() != std::string_view("g");
    for (const pugi::xml_node link : element.links()) {
        // A shape writes its own attributes in the layer, so only the links before it become
        // wrappers.
        if (is_shape && link == last) break;
        std::string attributes;
        for (const pugi::xml_attribute attribute : link.attributes()) {
            const std::string key = attribute.name();
            const bool is_effect = key == "filter" || key == "mask" || key == "clip-path" || key == "style";
            // Clips are cut out of the SVG text, so a filter or mask in a wrapper would not reach
            // them.
            if (is_effect && !path.still && open.document.holds_live(last))
                throw Refusal(link, key + " on a group with live elements inside: put it on the pieces");
            if (is_effect || is_inherited(key)) attributes += attribute_markup(key, attribute.value());
        }
        if (!attributes.empty()) path.wrappers.push_back({++wrappers_made_, attributes});
    }
    path.style = element.style(path.style);
    if (is_shape)
        open.layer.add(last, path.wrappers, Layer::Placement::omit);
    else if (is_use)
        visit(open.document.target(last), open, path);
    else
        for (const pugi::xml_node child : last.children()) visit(child, open, path);
}

void Outliner::add_clip(const Element& element, Open& open, const Path& path) {
    Drawing clip = path.still ? element.describe_look(path.style) : element.describe(open.timeline, path.style);
    clip.matrix = path.matrix * clip.matrix;
    clip.alpha *= path.alpha;

    Sight outer = open.sight;
    outer.loose = outer.loose || element.with("data-loose") || clip.name.starts_with(scene_object);
    if (clip.name.starts_with(scene_object)) outer.detail *= 2;
    if (const auto link = element.with("data-detail")) outer.detail *= read(link, "data-detail", parse_number);
    // A clip without frames of its own leaves its content on the surrounding timeline.
    Open inner{open.document, clip, clip.frames > 0 ? &clip : open.timeline,
               outer.of(clip, open.timeline ? open.timeline->frames : 1)};

    Path start = start_path(path);
    if (element.with("data-still") && !start.still) start.still = split(element.value("data-still"));
    // Otherwise visit_content adds the element's style, but these two ways do not go through it.
    if (element.with("data-each") || element.with("data-file")) start.style = element.style(start.style);
    if (element.with("data-each")) {
        add_each(element, inner, start);
    } else if (element.with("data-file")) {
        // A file that places itself would recurse without end; this stops it with 17 files open at
        // once.
        if (files_open_ > deepest_file_nesting) throw Refusal(element.last(), "it places itself");
        fill_from_file(open.document.folder() / element.value("data-file"), inner, start);
    } else if (!clip.style) {
        visit_content(element, inner, start);
        end_layer(inner);
    }
    if (!clip.name.empty() && !clip.hit && clip.children.size() == 1 && clip.children[0].sprite)
        orders_[clip.children[0].sprite->id].required_at = element.links().front().attribute(place_attribute).value();

    // What lies wholly out of sight, as much of a room does in a close-up, need not split the layer.
    if (inner.sight.region.empty() && clip.name.empty() && clip.symbol.empty() && clip.children.empty()) return;
    end_layer(open);
    open.drawing.children.push_back(std::move(clip));
}

void Outliner::add_each(const Element& element, Open& open, const Path& path) {
    for (const auto& file : matching(open.document.folder() / element.value("data-each"))) {
        const int frame = ++open.drawing.frames;
        // The label is the folder's name: rooms/hall/page.svg gives hall.
        open.drawing.labels.push_back({weakly_canonical(file).parent_path().filename(), frame});
        Drawing page{.on = {{frame, frame}}};
        fill_from_file(file, {open.document, page, nullptr, open.sight}, path);
        open.drawing.children.push_back(std::move(page));
    }
}

void Outliner::fill_from_file(const std::filesystem::path& file, const Open& open, const Path& path) {
    // A layer looks up ids in the document it was made for, so another file needs a layer of its
    // own, though it fills the same drawing.
    Open inner{document(file), open.drawing, open.timeline, open.sight};
    const Path start = start_path(path);
    ++files_open_;
    for (const pugi::xml_node child : inner.document.root().children()) visit(child, inner, start);
    --files_open_;
    end_layer(inner);
}

void Outliner::end_layer(Open& open) {
    if (open.layer.empty()) return;
    // finish comes before the test of the region, so that a layer out of sight is emptied too.
    Order order(open.layer.finish(), open.sight.region, open.sight.pixels_per_unit());
    if (open.sight.region.empty()) return;
    // A known key gives back the index of the earlier order, so equal layers share one.
    const auto [known, is_new] = order_of_key_.emplace(order.key, orders_.size());
    if (is_new) orders_.push_back(std::move(order));
    open.drawing.children.push_back(
        {.sprite = std::make_shared<runtime::Sprite>(runtime::Sprite{.id = known->second})});
}

} // namespace bake
