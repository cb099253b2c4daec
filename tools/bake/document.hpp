#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A drawing that cannot be baked as it stands. The message begins with the file and the line.
struct Refusal : std::runtime_error {
    Refusal(const std::string& place, const std::string& why) : std::runtime_error(place + ": " + why) {}
    Refusal(pugi::xml_node element, const std::string& why);
};

/// The attribute in which each element of a document carries its file and line.
inline constexpr const char* place_attribute = "_at";

/// The ids that an element's own attributes refer to.
std::vector<std::string> references(pugi::xml_node element);

/// Whether the element has a `data-` attribute.
bool is_live(pugi::xml_node element);

/// One SVG file with its includes written in, checked for whatever the renderer would pass over in silence.
class Document {
public:
    explicit Document(const std::filesystem::path& file);

    pugi::xml_node root() const { return xml_.document_element(); }
    const std::filesystem::path& folder() const { return folder_; }
    pugi::xml_node by_id(const std::string& id) const { return ids_.at(id); }
    /// What a `<use>` points to.
    pugi::xml_node target(pugi::xml_node use) const;
    /// Whether anything inside the element, or behind a `<use>`, is live.
    bool holds_live(pugi::xml_node element) const;

private:
    void load(pugi::xml_document& xml, const std::filesystem::path& file);
    void write_in_includes(pugi::xml_node element, const std::filesystem::path& folder);
    void index(pugi::xml_node element);
    bool find_live(pugi::xml_node element, int depth);

    pugi::xml_document xml_;
    std::filesystem::path folder_;
    std::set<std::filesystem::path> included_;
    std::map<std::string, pugi::xml_node> ids_;
    std::map<pugi::xml_node, bool> holds_live_;
};

} // namespace bake
