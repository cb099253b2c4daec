#pragma once

#include "platform/render/image.hpp"
#include "runtime/drawing.hpp"

#include <filesystem>
#include <map>

namespace platform {

/// Sets the text of text fields. Sizes are in pixels here.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path fonts);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// Throws if the font cannot be read.
    Image set(const std::string& text, const runtime::TextStyle& style);
    /// From the top of a set text down to its first baseline.
    int ascent(const runtime::TextStyle& style);

private:
    struct Font;
    Font& font(const runtime::TextStyle& style);

    std::filesystem::path folder_;
    std::map<runtime::Face, std::unique_ptr<Font>> fonts_;
};

} // namespace platform
