#pragma once

#include "runtime/geometry.hpp"
#include "tools/bake/document.hpp"

namespace bake {

/// Writes ` name="value"`.
std::string attribute_markup(std::string_view name, std::string_view value);
std::string transform_markup(const runtime::Matrix& matrix);

/// A `<g>` that stands around a piece of a layer. Pieces that share one are written inside the same element.
struct Wrapper {
    int serial;
    std::string attributes;
};

/// A run of still elements on its way to becoming one sprite: an SVG text that holds them and exactly the
/// definitions that they use, so that it changes only when its picture may.
class Layer {
public:
    enum class Placement { keep, omit };

    explicit Layer(const Document& document) : document_(&document) {}

    /// `Placement::omit` leaves out the element's transform and opacity, which its clip carries.
    void add(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement);
    bool empty() const { return body_.empty(); }
    /// Gives the content for an `<svg>` element, and starts afresh.
    std::string finish();

private:
    void write(pugi::xml_node node, std::string& out, Placement placement);
    void need(const std::string& id);

    const Document* document_;
    std::string body_;
    std::vector<int> open_;
    std::vector<std::string> needed_;
};

} // namespace bake
