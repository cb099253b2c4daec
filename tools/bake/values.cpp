/*
 * Turns attribute text into numbers, points, matrices, colours, labels, conditions and animation
 * tracks. Text is cut by split, and parse_numbers reads the pieces; parse_exactly adds a check on
 * the count, and the parsers of single numbers, points and rectangles rest on it. What cannot be
 * read ends in complain, whose std::invalid_argument the header's read template turns into a
 * Refusal. No state is kept between calls.
 */
#include "tools/bake/values.hpp"

#include <algorithm>
#include <charconv>
#include <map>

namespace bake {
namespace {

using runtime::Ease;
using runtime::Matrix;
using runtime::Property;

[[noreturn]] void complain(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + '"');
}

/// As in SVG, a sign or a second point starts a new number: "3-4.5.5" is three of them.
std::vector<double> parse_numbers(std::string_view text) {
    std::vector<double> numbers;
    // The plus sign counts as a separator because std::from_chars accepts a leading minus but no
    // leading plus.
    for (const std::string& piece : split(text, " ,+\t\r\n")) {
        for (const char *at = piece.data(), *end = at + piece.size(); at != end;) {
            // Reading stops at the first character that cannot continue the number, and the loop
            // goes on from there: "3-4.5.5" gives 3, then -4.5, then .5.
            const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
            if (error != std::errc{}) complain("cannot read the numbers", text);
            at = next;
        }
    }
    return numbers;
}

std::vector<double> parse_exactly(std::size_t count, std::string_view text) {
    std::vector<double> numbers = parse_numbers(text);
    if (numbers.size() != count) complain("wants " + std::to_string(count) + " number(s), not", text);
    return numbers;
}

int parse_frame(std::string_view text) {
    const double frame = parse_number(text);
    // Frames count from 1, and the trip through int exposes fractions: 2.5 becomes 2, which
    // differs, and is refused.
    if (frame < 1 || frame != static_cast<int>(frame)) complain("not a frame:", text);
    return static_cast<int>(frame);
}

Matrix transform_step(const std::string& name, const std::vector<double>& n) {
    if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && n.size() == 1) return Matrix::translation({n[0], 0});
    if (name == "translate" && n.size() == 2) return Matrix::translation({n[0], n[1]});
    if (name == "scale" && (n.size() == 1 || n.size() == 2)) return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
    // Turning about a point takes three steps, the rightmost first: bring the point to the origin,
    // rotate, and move it back.
    if (name == "rotate" && n.size() == 3)
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    if (name == "skewX" && n.size() == 1) return Matrix::skew(n[0], 0);
    if (name == "skewY" && n.size() == 1) return Matrix::skew(0, n[0]);
    complain("cannot read", name);
}

const std::map<std::string, Ease> eases{{"linear", Ease::linear},      {"ease-in", Ease::in}, {"ease-out", Ease::out},
                                        {"ease-in-out", Ease::in_out}, {"back", Ease::back},  {"bounce", Ease::bounce},
                                        {"step", Ease::step}};

// One word may stand for several properties: a key with "scale 2" puts the value 2 into both the
// scale_x and the scale_y track.
const std::map<std::string, std::vector<Property>> properties{{"x", {Property::x}},
                                                              {"y", {Property::y}},
                                                              {"rotate", {Property::rotate}},
                                                              {"scale", {Property::scale_x, Property::scale_y}},
                                                              {"scale-x", {Property::scale_x}},
                                                              {"scale-y", {Property::scale_y}},
                                                              {"skew-x", {Property::skew_x}},
                                                              {"skew-y", {Property::skew_y}},
                                                              {"alpha", {Property::alpha}}};

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double parse_number(std::string_view text) {
    return parse_exactly(1, text)[0];
}

runtime::Point parse_point(std::string_view text) {
    const auto n = parse_exactly(2, text);
    return {n[0], n[1]};
}

runtime::Rect parse_rect(std::string_view text) {
    const auto n = parse_exactly(4, text);
    return {n[0], n[1], n[2], n[3]};
}

Matrix parse_transform(std::string_view text) {
    Matrix matrix;
    // Cutting at ")" leaves pieces such as "translate(3 4", which "(" then parts into name and
    // numbers. Each step is multiplied on the right, so as in SVG the last one written acts first.
    for (const std::string& step : split(text, ")")) {
        if (split(step).empty()) continue;
        const auto halves = split(step, "(");
        if (halves.size() != 2 || split(halves[0]).size() != 1) complain("cannot read", text);
        matrix = matrix * transform_step(split(halves[0])[0], parse_numbers(halves[1]));
    }
    return matrix;
}

std::uint32_t parse_colour(std::string_view text) {
    std::string digits;
    // Without a leading # nothing is copied, and the size check below refuses the text. Text of
    // four characters has its digits doubled, so "#1af" becomes 11aaff.
    for (const char digit : text.substr(text.starts_with('#') ? 1 : text.size()))
        digits.append(text.size() == 4 ? 2 : 1, digit);
    std::uint32_t colour = 0;
    // The size is tested first, so six characters are there to read. Parsing must reach the
    // terminating null: "#12345g" stops at the g and is refused.
    if (digits.size() != 6 || *std::from_chars(digits.c_str(), digits.c_str() + 6, colour, 16).ptr != '\0')
        complain("a text field wants #rrggbb, not", text);
    return colour;
}

std::vector<runtime::Label> parse_labels(std::string_view text) {
    std::vector<runtime::Label> labels;
    for (const std::string& pair : split(text)) {
        const auto halves = split(pair, ":");
        if (halves.size() != 2) complain("wants label:frame, not", pair);
        labels.push_back({halves[0], parse_frame(halves[1])});
    }
    return labels;
}

std::vector<runtime::AllOf> parse_condition(std::string_view text) {
    std::vector<runtime::AllOf> condition;
    for (const std::string& flags : split(text, "|")) condition.push_back(split(flags));
    return condition;
}

std::vector<runtime::Track> parse_keys(std::string_view text) {
    // Grouping by property lets one key feed several tracks: "1: x 0 y 5; 10: x 40" gives x keys
    // at frames 1 and 10, and y one at frame 1.
    std::map<Property, std::vector<runtime::Keyframe>> keys;
    for (const std::string& key : split(text, ";")) {
        std::vector<std::string> words = split(key, " :,\t\r\n");
        if (words.empty()) continue;
        Ease ease = Ease::linear;
        // The ease has to go before the words are counted, since a frame and its pairs make an odd
        // number. It holds for every property of its key.
        if (const auto named = eases.find(words.back()); named != eases.end()) {
            ease = named->second;
            words.pop_back();
        }
        if (words.size() < 3 || words.size() % 2 == 0) complain("wants frame: property value … [ease], not", key);
        for (std::size_t at = 1; at < words.size(); at += 2) {
            if (!properties.contains(words[at])) complain("unknown property", words[at]);
            for (const Property property : properties.at(words[at]))
                keys[property].push_back({parse_frame(words[0]), parse_number(words[at + 1]), ease});
        }
    }
    std::vector<runtime::Track> tracks;
    for (auto& [property, track] : keys) {
        // Order is checked within each property, so keys of different properties may interleave.
        // Equal frames pass, and stay in the order written.
        if (!std::ranges::is_sorted(track, {}, &runtime::Keyframe::frame)) complain("keys out of order in", text);
        tracks.push_back({property, std::move(track)});
    }
    return tracks;
}

std::vector<runtime::FrameRange> parse_ranges(std::string_view text, const runtime::Drawing& timeline) {
    const auto frame = [&](const std::string& word) {
        const bool is_number = word.find_first_not_of("0123456789") == std::string::npos;
        // An unknown label becomes 0, which the check below refuses like a number outside the
        // timeline.
        const int number = is_number ? parse_frame(word) : timeline.frame_of(word).value_or(0);
        if (number < 1 || number > timeline.frames) complain("the timeline around it has no frame", word);
        return number;
    };
    std::vector<runtime::FrameRange> ranges;
    for (const std::string& range : split(text)) {
        const auto ends = split(range, "-");
        // Empty pieces are dropped by split, so "-5" would look like a plain 5 if its first
        // character were not tested.
        if (ends.empty() || ends.size() > 2 || range.starts_with('-')) complain("cannot read", range);
        // On a timeline of 20 frames, "5-" runs from 5 to 20, while a lone "5" has the same front
        // and back and so covers one frame.
        ranges.push_back({frame(ends.front()), range.ends_with('-') ? timeline.frames : frame(ends.back())});
        if (ranges.back().first > ranges.back().last) complain("runs backwards:", range);
    }
    if (ranges.empty()) complain("names no frame:", text);
    return ranges;
}

} // namespace bake
