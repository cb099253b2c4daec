#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace bake {

/// Refuses an element, attribute or font that the renderer does not know, and so would leave out without a word.
void check_vocabulary(pugi::xml_node element);

/// Whether an element of this name draws where it stands, unlike a gradient or `<defs>`.
bool is_drawn(std::string_view element);

/// Whether children take this attribute from their parent.
bool is_inherited(std::string_view attribute);

} // namespace bake
