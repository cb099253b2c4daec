#pragma once

// The small languages of attribute values. Each parser throws std::invalid_argument for what it cannot read.

#include "runtime/drawing.hpp"
#include "tools/bake/document.hpp"

namespace bake {

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");

double parse_number(std::string_view text);
runtime::Point parse_point(std::string_view text);
runtime::Rect parse_rect(std::string_view text);
runtime::Matrix parse_transform(std::string_view text);
std::uint32_t parse_colour(std::string_view text);
std::vector<runtime::Label> parse_labels(std::string_view text);
std::vector<runtime::AllOf> parse_condition(std::string_view text);
std::vector<runtime::Track> parse_keys(std::string_view text);
/// Frames and labels of `timeline`, alone or as ranges.
std::vector<runtime::FrameRange> parse_ranges(std::string_view text, const runtime::Drawing& timeline);

/// Parses an attribute, and turns a complaint into a refusal that says where.
auto read(pugi::xml_node element, const char* attribute, const auto& parse) {
    try {
        return parse(element.attribute(attribute).value());
    } catch (const std::invalid_argument& complaint) {
        throw Refusal(element, attribute + std::string(": ") + complaint.what());
    }
}

} // namespace bake
