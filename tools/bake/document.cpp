/*
 * Loads an SVG file, replaces its includes by the content they name, and refuses what cannot be
 * baked, with file and line. Each element is marked with its place while its own text is at hand,
 * before includes are merged. Then the ids are indexed, vocabulary and references checked, and for
 * each element it is worked out whether it holds anything live. Each of these steps relies on the
 * one before.
 */
#include "tools/bake/document.hpp"

#include "tools/bake/vocabulary.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr int deepest_nesting = 200;

void for_each_element(pugi::xml_node element, const auto& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) for_each_element(child, visit);
}

} // namespace

Refusal::Refusal(pugi::xml_node element, const std::string& why)
    : Refusal(element.attribute(place_attribute).value(), why) {}

std::vector<std::string> references(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (attribute.name() == std::string_view("href")) {
            // Includes carry an href to a file as well, but load has removed them before the
            // constructor asks for references.
            if (!value.starts_with('#')) throw Refusal(element, "href must be an #id; include the other file instead");
            ids.emplace_back(value.substr(1));
        }
        // One attribute can hold several of these, so the search goes on behind each. From url(#a)
        // the first five characters and the closing bracket are cut, which leaves a.
        for (auto at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 1))
            ids.emplace_back(
                value.substr(at, value.find(')', at) - at).substr(std::min<std::size_t>(5, value.size() - at - 1)));
    }
    return ids;
}

bool is_live(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::string_view(attribute.name()).starts_with("data-")) return true;
    return false;
}

Document::Document(const std::filesystem::path& file) : folder_(file.parent_path()) {
    load(xml_, file);
    // The index has to be complete before the references are checked, since an element may refer
    // to an id further down.
    index(root());
    for_each_element(root(), [this](pugi::xml_node element) {
        check_vocabulary(element);
        for (const std::string& id : references(element))
            if (!ids_.contains(id)) throw Refusal(element, "unknown id \"" + id + '"');
    });
    // Comes after the check of references, because it follow each use through by_id, which throws
    // a bare out_of_range for an unknown id.
    find_live(root(), 0);
}

void Document::load(pugi::xml_document& xml, const std::filesystem::path& file) {
    const std::string name = file.lexically_normal().string();
    // Noted before the file's own includes are followed, so files that include each other do not
    // load forever.
    included_.insert(std::filesystem::weakly_canonical(file));
    std::ifstream stream(file);
    if (!stream) throw Refusal(name, "cannot be read");
    std::ostringstream contents;
    contents << stream.rdbuf();
    const std::string text = contents.str();

    // Elements are asked about in the order of the text, so the count of lines can run along with them.
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
    const auto place = [&](std::ptrdiff_t offset) {
        // The clamp keeps the count from running backwards or past the end; an offset of -1, which
        // pugixml gives when it knows none, repeats the last line.
        offset = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        return name + ':' + std::to_string(line);
    };
    // The extra flag keeps text nodes that are only white space, which the default drops.
    if (const auto parsed = xml.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !parsed)
        throw Refusal(place(parsed.offset), parsed.description());
    // Must come before the includes are written in: offsets count within this text, and pieces
    // from another file arrive already marked with their own place.
    for_each_element(xml.document_element(), [&](pugi::xml_node element) {
        element.append_attribute(place_attribute) = place(element.offset_debug()).c_str();
    });
    write_in_includes(xml.document_element(), file.parent_path());
}

/// A file is written in only the first time, so that each file can include what it needs.
void Document::write_in_includes(pugi::xml_node element, const std::filesystem::path& folder) {
    // Walks a copy of the child list, because the loop inserts and removes siblings as it goes.
    for (const pugi::xml_node child : std::vector<pugi::xml_node>(element.begin(), element.end())) {
        if (child.name() != std::string_view("xi:include")) {
            write_in_includes(child, folder);
            continue;
        }
        const std::filesystem::path file = folder / child.attribute("href").value();
        if (!is_regular_file(file)) throw Refusal(child, "no such file: " + file.string());
        if (!included_.contains(weakly_canonical(file))) {
            pugi::xml_document other;
            load(other, file);
            // The call to load has already written in the other file's own includes. Inserting
            // each piece before the include keeps them in their order.
            for (const pugi::xml_node piece : other.document_element()) element.insert_copy_before(piece, child);
        }
        element.remove_child(child);
    }
}

void Document::index(pugi::xml_node top) {
    for_each_element(top, [this](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        // emplace leaves an existing entry alone, so by_id still finds the first holder of the id
        // for the message.
        if (!id.empty() && !ids_.emplace(id, element).second)
            throw Refusal(element, "the id \"" + id + "\" is taken at " + by_id(id).attribute(place_attribute).value());
    });
}

bool Document::find_live(pugi::xml_node element, int depth) {
    // An element that several uses point to is worked out once.
    if (const auto known = holds_live_.find(element); known != holds_live_.end()) return known->second;
    // An answer is stored only on the way out, so a use that leads back to itself never meets one,
    // and the depth has to end the recursion.
    if (depth > deepest_nesting) throw Refusal(element, "it uses itself");
    bool found = false;
    // The call to find_live stands first, so it runs even after something live was found. Every
    // element needs its entry, because holds_live looks it up with at.
    const auto look_at = [&](pugi::xml_node inner) { found = find_live(inner, depth + 1) || is_live(inner) || found; };
    if (element.name() == std::string_view("use")) look_at(target(element));
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) look_at(child);
    // Covers only what lies inside or behind the element; whether it is live itself is asked by
    // its parent through is_live.
    return holds_live_[element] = found;
}

pugi::xml_node Document::target(pugi::xml_node use) const {
    if (!use.attribute("href")) throw Refusal(use, "<use> needs an href");
    // Skips the leading #, which references has made sure of.
    return by_id(use.attribute("href").value() + 1);
}

bool Document::holds_live(pugi::xml_node element) const {
    return holds_live_.at(element);
}

} // namespace bake
