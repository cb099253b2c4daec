/*
 * Turns a run of still elements into coats, strings that hold a defs block and the markup that
 * uses it. add decides whether an element joins the coat being written, gets one to itself or is
 * taken apart, and append writes it, closing and reopening only the groups in which its wrappers
 * differ from the open ones. body_, open_ and needed_ describe the unfinished coat, and end_coat
 * empties them together, so the last coat is complete only once finish has been called.
 */
#include "tools/bake/layer.hpp"

#include "tools/bake/values.hpp"
#include "tools/bake/vocabulary.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '"')
            out += fmt::format("&#{};", static_cast<int>(letter));
        else
            out += letter;
    }
    return out;
}

bool has_own_sheet(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes())
        if (needs_own_sheet(attribute.name())) return true;
    return false;
}

bool is_on_a_sheet(const std::vector<Wrapper>& wrappers) {
    return std::ranges::any_of(wrappers, [](const Wrapper& wrapper) {
        // A wrapper keeps its attributes as one string, so splitting at spaces and equals signs
        // brings out the names.
        return std::ranges::any_of(split(wrapper.attributes, " ="), needs_own_sheet);
    });
}

} // namespace

bool needs_own_sheet(std::string_view attribute) {
    return attribute == "filter" || attribute == "mask" || attribute == "opacity" || attribute == "style";
}

std::string attribute_markup(std::string_view name, std::string_view value) {
    return fmt::format(" {}=\"{}\"", name, escaped(value));
}

std::string transform_markup(const runtime::Matrix& m) {
    return fmt::format(" transform=\"matrix({} {} {} {} {} {})\"", m.a, m.b, m.c, m.d, m.e, m.f);
}

void Layer::add(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement) {
    // Pieces of a group under one filter or opacity must stay in one coat: faded one by one, they
    // would show through each other where they overlap. With omit the element's transform is
    // carried elsewhere, so it is written whole as well.
    if (placement == Placement::omit || is_on_a_sheet(wrappers) || !holds_sheets(element))
        return append(element, wrappers, placement);
    if (!has_own_sheet(element)) return add_content(element, wrappers);
    // Ending the coat before and after keeps the painting order: a plain shape, a filtered one and
    // another plain one give three coats.
    end_coat();
    append(element, wrappers, placement);
    end_coat();
}

bool Layer::holds_sheets(pugi::xml_node element) const {
    const std::string_view name = element.name();
    if (has_own_sheet(element)) return true;
    if (name == "use") return holds_sheets(document_->target(element));
    return name == "g" &&
           std::any_of(element.begin(), element.end(), [this](auto child) { return holds_sheets(child); });
}

/// Takes a `<g>` or a `<use>` apart.
void Layer::add_content(pugi::xml_node group, std::vector<Wrapper> wrappers) {
    const bool is_use = group.name() == std::string_view("use");
    const runtime::Point offset{group.attribute("x").as_double(), group.attribute("y").as_double()};
    std::string attributes = transform_markup(read(group, "transform", parse_transform) *
                                              runtime::Matrix::translation(is_use ? offset : runtime::Point{}));
    for (const pugi::xml_attribute attribute : group.attributes())
        if (is_inherited(attribute.name()) || attribute.name() == std::string_view("clip-path"))
            attributes += attribute_markup(attribute.name(), attribute.value());
    wrappers.push_back({--own_wrappers_, attributes});
    if (is_use) return add(document_->target(group), wrappers, Placement::keep);
    for (const pugi::xml_node child : group.children())
        if (is_drawn(child.name())) add(child, wrappers, Placement::keep);
}

void Layer::append(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement) {
    // Finds how far the open groups and the wanted ones agree. With 1 2 3 open and 1 2 5 wanted,
    // one group is closed and one opened.
    const auto [stale, fresh] = std::ranges::mismatch(open_, wrappers, {}, {}, &Wrapper::serial);
    for (auto closing = open_.end() - stale; closing > 0; --closing) {
        body_ += "</g>";
        open_.pop_back();
    }
    for (auto wrapper = fresh; wrapper != wrappers.end(); ++wrapper) {
        const std::string& attributes = wrapper->attributes;
        body_ += "<g" + attributes + '>';
        open_.push_back(wrapper->serial);
        // Wrappers are plain text and not nodes, so the ids they refer to are cut out of it:
        // url(#hole) asks for hole.
        for (auto at = attributes.find("url(#"); at != std::string::npos; at = attributes.find("url(#", at + 1))
            need(attributes.substr(at + 5, attributes.find(')', at) - at - 5));
    }
    write(element, body_, placement);
}

std::vector<std::string> Layer::finish() {
    end_coat();
    return std::exchange(coats_, {});
}

void Layer::end_coat() {
    if (body_.empty()) return;
    for (; !open_.empty(); open_.pop_back()) body_ += "</g>";
    std::string definitions;
    // Writing a definition may lengthen the list.
    for (std::size_t index = 0; index < needed_.size(); ++index) {
        const pugi::xml_node definition = document_->by_id(needed_[index]);
        std::string markup;
        write(definition, markup, Placement::keep);
        // write drops ids, so the id goes back in right after the tag name.
        definitions += markup.insert(markup.find_first_of(" >"), attribute_markup("id", needed_[index]));
    }
    needed_.clear();
    coats_.push_back("<defs>" + definitions + "</defs>" + std::exchange(body_, {}));
}

void Layer::write(pugi::xml_node node, std::string& out, Placement placement) {
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element) {
        const std::string_view parent = node.parent().name();
        if (parent == "text" || parent == "tspan") out += escaped(node.value());
        return;
    }
    out += '<';
    out += name;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view key = attribute.name();
        const bool carried = placement == Placement::omit && (key == "transform" || key == "opacity");
        // Ids, places and data- attributes do not alter the picture. Order makes its key from this
        // text, so leaving them out lets elements that look alike share a sprite.
        if (!carried && key != "id" && key != place_attribute && !key.starts_with("data-"))
            out += attribute_markup(key, attribute.value());
    }
    out += '>';
    for (const std::string& id : references(node)) need(id);
    // Only the outermost element has its transform carried by a clip, so the children keep theirs.
    for (const pugi::xml_node child : node.children()) write(child, out, Placement::keep);
    out += fmt::format("</{}>", name);
}

void Layer::need(const std::string& id) {
    if (std::ranges::find(needed_, id) == needed_.end()) needed_.push_back(id);
}

} // namespace bake
