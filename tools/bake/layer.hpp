#pragma once

#include "runtime/geometry.hpp"
#include "tools/bake/document.hpp"

namespace bake {

/// Writes ` name="value"`.
std::string attribute_markup(std::string_view name, std::string_view value);
std::string transform_markup(const runtime::Matrix& matrix);

/// A `<g>` that stands around elements of a layer. Those that share one are written inside the same element.
struct Wrapper {
    int serial;
    std::string attributes;
};

/// Whether the attribute makes the renderer draw an element on a sheet of its own, and then lay that on the picture.
bool needs_own_sheet(std::string_view attribute);

/// A run of still elements on its way to becoming one sprite. It is written as coats of SVG, to be painted one over
/// the other, each with exactly the definitions that it uses, so that the text changes only when the picture may.
///
/// Each sheet that the renderer needs is as large as its canvas, however small the element. So an element that needs
/// one gets a coat of its own, which can be painted on a canvas of its own size: that is several times quicker.
class Layer {
public:
    enum class Placement { keep, omit };

    explicit Layer(const Document& document) : document_(&document) {}

    /// `Placement::omit` leaves out the element's transform and opacity, which its clip carries.
    void add(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement);
    bool empty() const { return body_.empty() && coats_.empty(); }
    /// Gives each coat as the content for an `<svg>` element, and starts afresh.
    std::vector<std::string> finish();

private:
    bool holds_sheets(pugi::xml_node element) const;
    void add_content(pugi::xml_node group, std::vector<Wrapper> wrappers);
    void append(pugi::xml_node element, const std::vector<Wrapper>& wrappers, Placement placement);
    void end_coat();
    void write(pugi::xml_node node, std::string& out, Placement placement);
    void need(const std::string& id);

    const Document* document_;
    std::vector<std::string> coats_;
    std::string body_;
    std::vector<int> open_;
    std::vector<std::string> needed_;
    int own_wrappers_ = 0; ///< Numbered downwards, apart from the caller's.
};

} // namespace bake
