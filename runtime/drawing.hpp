#pragma once

#include "runtime/geometry.hpp"
#include "runtime/motion.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// A baked picture. It is stored as strips of rows, each a WebP file, so that a large one decodes on several cores.
struct Sprite {
    static constexpr int strip_rows = 128;

    std::uint64_t id = 0; ///< A digest of its pixels: equal pictures have equal ids in every pack.
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::string> strips;
};

enum class Face { lato, lato_bold, vollkorn, vollkorn_bold };
enum class Anchor { start, middle, end };

struct TextStyle {
    Face face = Face::lato;
    double size = 16;
    std::uint32_t colour = 0; ///< 0xRRGGBB
    Anchor anchor = Anchor::start;
    double wrap = 0; ///< The width at which lines break; 0 for none.

    bool operator==(const TextStyle&) const = default;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

/// Flags that must all hold; a leading '!' negates one.
using AllOf = std::vector<std::string>;

/// What a clip is made from: one element of a baked drawing, with everything inside it. `docs/drawing.md` gives
/// the attributes that the fields come from.
struct Drawing {
    std::string name;
    std::string symbol;

    Matrix matrix;
    double alpha = 1;
    Motion motion;
    std::vector<FrameRange> on; ///< The frames of the surrounding timeline that hold it; none means all.
    std::vector<AllOf> when;    ///< It shows while any of these holds; none means always.

    int frames = 0; ///< The length of its own timeline; 0 if it has none.
    std::vector<Label> labels;
    bool loops = false;

    std::optional<Rect> hit;
    std::optional<Rect> mask;
    bool button = false;
    bool blocks = false;

    std::shared_ptr<const Sprite> sprite;
    Rect sprite_box;
    std::optional<TextStyle> style; ///< Makes it a text field, whose first baseline starts at its origin.
    std::string text;

    std::vector<Drawing> children;

    bool is_on(int frame) const;
    std::optional<int> frame_of(std::string_view label) const;
    /// Whether that frame of its timeline holds a clip of this symbol, at any depth.
    bool holds(std::string_view wanted, int frame) const;
};

/// Whether a `when` condition is met, given a way to test one flag.
template <class Test>
bool is_met(const std::vector<AllOf>& when, Test&& is_set) {
    for (const AllOf& flags : when) {
        bool all = true;
        for (const std::string_view flag : flags)
            all = all && (flag.starts_with('!') ? !is_set(flag.substr(1)) : is_set(flag));
        if (all) return true;
    }
    return when.empty();
}

} // namespace runtime
