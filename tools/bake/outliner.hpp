#pragma once

#include "tools/bake/element.hpp"
#include "tools/bake/layer.hpp"
#include "tools/bake/painter.hpp"
#include "tools/bake/sight.hpp"

#include <memory>

namespace bake {

/// Turns SVG files into a tree of clips. Live elements become clips, and each run of still elements between them
/// becomes an order for one sprite, whatever groups it passes through.
class Outliner {
public:
    /// Until the orders are painted, each sprite of the tree is a stand-in whose id is the index of its order.
    runtime::Drawing outline(const std::filesystem::path& file);
    const std::vector<Order>& orders() const { return orders_; }

private:
    /// The clip that is being filled.
    struct Open {
        const Document& document;
        runtime::Drawing& drawing;
        const runtime::Drawing* timeline;
        Sight sight;
        Layer layer{document};
    };

    /// What the groups between the open clip and an element add to it.
    struct Path {
        std::vector<Wrapper> wrappers;
        runtime::Matrix matrix;
        double alpha = 1;
        Style style;
        std::optional<std::vector<std::string>> still; ///< The flags that are set, inside a `data-still`.
    };

    const Document& document(const std::filesystem::path& file);
    Path start_path(const Path& outer);
    void visit(pugi::xml_node node, Open& open, const Path& path);
    void visit_content(const Element& element, Open& open, Path path);
    void pass_through(const Element& element, Open& open, Path path);
    void add_clip(const Element& element, Open& open, const Path& path);
    void add_each(const Element& element, Open& open, const Path& path);
    void fill_from_file(const std::filesystem::path& file, const Open& open, const Path& path);
    void end_layer(Open& open);

    std::map<std::filesystem::path, std::unique_ptr<Document>> documents_;
    std::vector<Order> orders_;
    std::map<std::uint64_t, std::size_t> order_of_key_;
    int wrappers_made_ = 0;
    int files_open_ = 0;
};

} // namespace bake
