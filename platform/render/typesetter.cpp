/*
 * Turns strings into premultiplied ARGB images with SDL_ttf. A face is opened the first time a
 * style asks for it and then kept, and one handle serves all its sizes by being resized in place.
 * Both public calls fetch their handle through the same lookup, so it has the right size whichever
 * style was used before.
 */
#include "platform/render/typesetter.hpp"

#include <SDL_ttf.h>

#include <array>

namespace platform {
namespace {

/// In the order of runtime::Face.
constexpr std::array font_files{"Lato-Regular.ttf", "Lato-Bold.ttf", "Vollkorn-Regular.ttf", "Vollkorn-Bold.ttf"};
/// In the order of runtime::Anchor.
constexpr std::array alignments{TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};

} // namespace

struct Typesetter::Font {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> handle;
    int size;
};

Typesetter::Typesetter(std::filesystem::path fonts) : folder_(std::move(fonts)) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // The fonts must close while SDL_ttf is still running; left to the map's own destruction, they
    // would close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

Typesetter::Font& Typesetter::font(const runtime::TextStyle& style) {
    const int size = static_cast<int>(style.size);
    // If opening throws below, the entry stays empty, so the next call tries the file again.
    std::unique_ptr<Font>& font = fonts_[style.face];
    if (!font) {
        const std::filesystem::path file = folder_ / font_files.at(static_cast<std::size_t>(style.face));
        TTF_Font* opened = TTF_OpenFont(file.c_str(), size);
        if (!opened) throw std::runtime_error("cannot read the font " + file.string());
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
        font = std::make_unique<Font>(Font{{opened, TTF_CloseFont}, size});
    }
    if (font->size != size) TTF_SetFontSize(font->handle.get(), font->size = size);
    return *font;
}

int Typesetter::ascent(const runtime::TextStyle& style) {
    return TTF_FontAscent(font(style).handle.get());
}

Image Typesetter::set(const std::string& text, const runtime::TextStyle& style) {
    TTF_Font* handle = font(style).handle.get();
    TTF_SetFontWrappedAlign(handle, alignments.at(static_cast<std::size_t>(style.anchor)));
    // The colour is packed as 0xRRGGBB and the casts keep the low byte: 0xFF8000 gives 255, 128,
    // 0.
    const SDL_Color colour{static_cast<Uint8>(style.colour >> 16U), static_cast<Uint8>(style.colour >> 8U),
                           static_cast<Uint8>(style.colour), 255};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderUTF8_Blended_Wrapped(handle, text.c_str(), colour, static_cast<Uint32>(style.wrap)), SDL_FreeSurface);
    if (!surface) return {0, 0};
    Image image(surface->w, surface->h);
    // SDL_ttf gives straight alpha, and its rows may be padded, while the image's are packed at
    // four bytes a pixel.
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.get(), image.width * 4);
    return image;
}

} // namespace platform
