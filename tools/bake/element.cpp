/*
 * Reads the attributes of an SVG element, and of the live elements that its chain of uses leads
 * to, into a Drawing without children. The constructor settles that chain once, and the queries
 * then walk it from the outermost link inwards: for a data- attribute the outermost link wins, for
 * inherited style the innermost, while transforms and opacities multiply. describe starts from
 * describe_look, which also fills in text fields, and adds names, conditions and timing.
 * Attributes that contradict each other are thrown as a Refusal.
 */
#include "tools/bake/element.hpp"

#include "tools/bake/values.hpp"
#include "tools/bake/vocabulary.hpp"

namespace bake {
namespace {

using runtime::Drawing;
using runtime::Matrix;

bool is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

runtime::Point position(pugi::xml_node node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double()};
}

/// Gathers the `data-label`s of a timeline, leaving those of the timelines inside it.
void gather_labels(pugi::xml_node group, Drawing& timeline) {
    for (const pugi::xml_node child : group.children()) {
        if (const pugi::xml_attribute label = child.attribute("data-label")) {
            if (timeline.frame_of(label.value())) throw Refusal(child, "this label is taken");
            const auto on = read(child, "data-on", [&](auto text) { return parse_ranges(text, timeline); });
            timeline.labels.push_back({label.value(), on.front().first});
        }
        // The child's own label was taken above, even if it has data-frames: only what lies inside
        // it belongs to the other timeline.
        if (!child.attribute("data-frames")) gather_labels(child, timeline);
    }
}

/// A `<tspan>` with an x starts a new line.
std::string text_of(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.attribute("x") && !text.empty()) text += '\n';
        // Words are joined by one space, except after a line break: Hello, followed by a tspan
        // with an x that holds big world, gives the lines Hello and big world.
        for (const std::string& word : split(child.text().get(), " \t\r\n"))
            text += (text.empty() || text.ends_with('\n') ? "" : " ") + word;
    }
    return text;
}

} // namespace

Element::Element(const Document& document, pugi::xml_node node) : links_{node} {
    while (is(last(), "use") && is_live(document.target(last()))) {
        const pugi::xml_node target = document.target(last());
        // Where both ends move or choose frames, or the use would override the target, each stays a clip of its own.
        for (const pugi::xml_attribute attribute : target.attributes()) {
            // An attribute that both ends have would be lost on the target, because with() finds
            // the outer one first. So a use named a that points to a group named b stays the only
            // link, and the group is left to become content of its clip.
            const std::string_view key = attribute.name();
            if (key.starts_with("data-") && key != "data-hit" && key != "data-button" && with(attribute.name())) return;
        }
        // matrix() folds the target's transform into the one matrix of the clip, so keys, a hit
        // box or a mask on an outer link would end up inside that transform instead of around it.
        if (target.attribute("transform") && (with("data-keys") || with("data-hit") || with("data-mask"))) return;
        links_.push_back(target);
    }
}

// Searches from the outside in. Without a match the null node tests false and its attributes read
// as empty, which value() relies on.
pugi::xml_node Element::with(const char* attribute) const {
    for (const pugi::xml_node link : links_)
        if (link.attribute(attribute)) return link;
    return {};
}

Matrix Element::matrix() const {
    Matrix matrix;
    for (const pugi::xml_node link : links_) {
        matrix = matrix * read(link, "transform", parse_transform);
        // The x and y of a use count inside its transform: scale(2) with x 5 moves the content by
        // 10.
        if (is(link, "use")) matrix = matrix * Matrix::translation(position(link));
    }
    return matrix;
}

double Element::opacity() const {
    double opacity = 1;
    for (const pugi::xml_node link : links_) opacity *= link.attribute("opacity").as_double(1);
    return opacity;
}

runtime::Motion Element::motion() const {
    runtime::Motion motion;
    if (const auto link = with("data-keys")) motion.tracks = read(link, "data-keys", parse_keys);
    if (const auto link = with("data-pivot")) motion.pivot = read(link, "data-pivot", parse_point);
    return motion;
}

Style Element::style(Style inherited) const {
    // Later links overwrite earlier ones, so a fill on the target beats the fill on the use that
    // points to it.
    for (const pugi::xml_node link : links_)
        for (const pugi::xml_attribute attribute : link.attributes())
            if (is_inherited(attribute.name())) inherited[attribute.name()] = attribute.value();
    return inherited;
}

bool Element::is_text_field() const {
    return is(last(), "text") && (with("data-name") || with("data-wrap"));
}

Drawing Element::describe_look(const Style& inherited) const {
    Drawing drawing{.matrix = matrix(), .alpha = opacity(), .motion = motion()};
    if (const auto link = with("data-mask")) drawing.mask = read(link, "data-mask", parse_rect);
    // This must come last, because describe_text changes the matrix and the pivot that were set
    // above.
    if (is_text_field()) describe_text(drawing, style(inherited));
    return drawing;
}

Drawing Element::describe(const Drawing* timeline, const Style& inherited) const {
    Drawing drawing = describe_look(inherited);
    drawing.name = value("data-name");
    drawing.symbol = value("data-symbol");
    drawing.when = parse_condition(value("data-when"));
    drawing.button = with("data-button");
    drawing.blocks = with("data-block");
    if (const auto link = with("data-hit")) drawing.hit = read(link, "data-hit", parse_rect);
    // The ranges below dereference timeline, so this test must stay ahead of them. The timeline
    // meant is the one around the element, even if the element has data-frames itself.
    if (!timeline && (with("data-on") || with("data-keys")))
        throw Refusal(links_.front(), "data-on and data-keys need a timeline (data-frames) around them");
    if (const auto link = with("data-on"))
        drawing.on = read(link, "data-on", [&](auto text) { return parse_ranges(text, *timeline); });
    describe_timeline(drawing);
    return drawing;
}

void Element::describe_timeline(Drawing& drawing) const {
    if (const auto link = with("data-frames"))
        drawing.frames = static_cast<int>(read(link, "data-frames", parse_number));
    if (const auto link = with("data-labels")) drawing.labels = read(link, "data-labels", parse_labels);
    drawing.loops = with("data-loop");
    if (drawing.loops && drawing.frames < 2) throw Refusal(links_.front(), "data-loop needs data-frames");
    for (const runtime::Label& label : drawing.labels)
        if (label.frame > drawing.frames)
            throw Refusal(links_.front(), '"' + label.name + "\" lies past its last frame");
    if (drawing.frames > 0) gather_labels(last(), drawing);
}

void Element::describe_text(Drawing& drawing, const Style& style) const {
    using runtime::Anchor;
    using runtime::Face;
    const auto get = [&](const char* key, const char* otherwise) -> std::string {
        return style.contains(key) ? style.at(key) : otherwise;
    };
    try {
        const std::string weight = get("font-weight", "normal");
        // The word normal is no number, so it is ruled out before parsing; 600 is bold, 500 is
        // not.
        const bool bold = weight == "bold" || (weight != "normal" && parse_number(weight) >= 600);
        const std::string anchor = get("text-anchor", "start");
        drawing.style = {.face = get("font-family", "Lato") == "Lato" ? (bold ? Face::lato_bold : Face::lato)
                                                                      : (bold ? Face::vollkorn_bold : Face::vollkorn),
                         .size = parse_number(get("font-size", "16")),
                         .colour = parse_colour(get("fill", "#000")),
                         .anchor =
                             anchor == "middle" ? Anchor::middle : (anchor == "end" ? Anchor::end : Anchor::start),
                         .wrap = with("data-wrap") ? parse_number(value("data-wrap")) : 0};
    } catch (const std::invalid_argument& complaint) {
        throw Refusal(last(), complaint.what());
    }
    drawing.text = text_of(last());
    drawing.matrix = drawing.matrix * Matrix::translation(position(last()));
    // The text's own x and y went into the matrix, so the pivot moves back by as much and stays
    // where it was: with x 10, a pivot at 15 becomes 5.
    drawing.motion.pivot = drawing.motion.pivot - position(last());
}

} // namespace bake
