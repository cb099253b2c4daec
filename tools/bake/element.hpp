#pragma once

#include "runtime/drawing.hpp"
#include "tools/bake/document.hpp"

namespace bake {

using Style = std::map<std::string, std::string>;

/// An element as one clip sees it: alone, or a `<use>` together with the live element that it points to.
class Element {
public:
    Element(const Document& document, pugi::xml_node node);

    const std::vector<pugi::xml_node>& links() const { return links_; }
    /// The link whose content is drawn.
    pugi::xml_node last() const { return links_.back(); }
    /// The link that has the attribute, or a null node.
    pugi::xml_node with(const char* attribute) const;
    std::string value(const char* attribute) const { return with(attribute).attribute(attribute).value(); }

    runtime::Matrix matrix() const;
    double opacity() const;
    runtime::Motion motion() const;
    /// What its content inherits, given what it inherits itself.
    Style style(Style inherited) const;
    bool is_text_field() const;

    /// A clip with all that the attributes say, and no content. `timeline` is the nearest one around it, if any.
    runtime::Drawing describe(const runtime::Drawing* timeline, const Style& inherited) const;
    /// Likewise, with only what shows in a still picture.
    runtime::Drawing describe_look(const Style& inherited) const;

private:
    void describe_timeline(runtime::Drawing& drawing) const;
    void describe_text(runtime::Drawing& drawing, const Style& style) const;

    std::vector<pugi::xml_node> links_;
};

} // namespace bake
