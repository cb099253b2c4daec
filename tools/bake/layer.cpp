#include "tools/bake/layer.hpp"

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

} // namespace

std::string attribute_markup(std::string_view name, std::string_view value) {
    return fmt::format(" {}=\"{}\"", name, escaped(value));
}

std::string transform_markup(const runtime::Matrix& m) {
    return fmt::format(" transform=\"matrix({} {} {} {} {} {})\"", m.a, m.b, m.c, m.d, m.e, m.f);
}

void Layer::add(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement) {
    const auto [stale, fresh] = std::ranges::mismatch(open_, wrappers, {}, {}, &Wrapper::serial);
    for (auto closing = open_.end() - stale; closing > 0; --closing) {
        body_ += "</g>";
        open_.pop_back();
    }
    for (auto wrapper = fresh; wrapper != wrappers.end(); ++wrapper) {
        const std::string& attributes = wrapper->attributes;
        body_ += "<g" + attributes + '>';
        open_.push_back(wrapper->serial);
        for (auto at = attributes.find("url(#"); at != std::string::npos; at = attributes.find("url(#", at + 1))
            need(attributes.substr(at + 5, attributes.find(')', at) - at - 5));
    }
    write(element, body_, placement);
}

std::string Layer::finish() {
    for (; !open_.empty(); open_.pop_back()) body_ += "</g>";
    std::string definitions;
    // Writing a definition may lengthen the list.
    for (std::size_t index = 0; index < needed_.size(); ++index) {
        const pugi::xml_node definition = document_->by_id(needed_[index]);
        std::string markup;
        write(definition, markup, Placement::keep);
        definitions += markup.insert(markup.find_first_of(" >"), attribute_markup("id", needed_[index]));
    }
    needed_.clear();
    return "<defs>" + definitions + "</defs>" + std::exchange(body_, {});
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
        if (!carried && key != "id" && key != place_attribute && !key.starts_with("data-"))
            out += attribute_markup(key, attribute.value());
    }
    out += '>';
    for (const std::string& id : references(node)) need(id);
    for (const pugi::xml_node child : node.children()) write(child, out, Placement::keep);
    out += fmt::format("</{}>", name);
}

void Layer::need(const std::string& id) {
    if (std::ranges::find(needed_, id) == needed_.end()) needed_.push_back(id);
}

} // namespace bake
