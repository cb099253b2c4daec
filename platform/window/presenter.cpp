/*
 * Sends a finished picture to the window by one of two routes: copied by the CPU into the window's
 * surface, or uploaded to a texture that a renderer draws. The route is chosen once, when the
 * presenter is made, and falls back to the surface if no renderer can be created.
 */
#include "platform/window/presenter.hpp"

#include "platform/owned.hpp"

#include <filesystem>
#include <string_view>

namespace platform {
namespace {

/// Copies into the window's own pixels.
class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : window_(window) {}

    void present(SDL_Surface& picture, const SDL_Rect& changed) override {
        // Asked for each time, since SDL replaces the surface when the window changes size.
        SDL_Surface* target = SDL_GetWindowSurface(&window_);
        if (!target) return;
        SDL_Rect box = changed;
        if (target->w == picture.w && target->h == picture.h) {
            SDL_BlitSurface(&picture, &changed, target, &box);
        } else {
            // All of it, since a part stretched by itself would not meet the rest exactly.
            if (SDL_SoftStretchLinear(&picture, nullptr, target, nullptr) != 0)
                SDL_BlitScaled(&picture, nullptr, target, nullptr);
            // Linear filtering mixes neighbouring pixels, so a change shows slightly beyond its
            // own box. Going from 1600 to 2400 across, x 100 and width 10 become 147 and 21, which
            // covers the exact 150 to 165.
            constexpr int bleed = 2;
            const SDL_Rect whole{0, 0, target->w, target->h};
            const SDL_Rect stretched{
                (changed.x - bleed) * target->w / picture.w, (changed.y - bleed) * target->h / picture.h,
                (changed.w + 2 * bleed) * target->w / picture.w, (changed.h + 2 * bleed) * target->h / picture.h};
            SDL_IntersectRect(&stretched, &whole, &box);
        }
        SDL_UpdateWindowSurfaceRects(&window_, &box, 1);
    }

private:
    SDL_Window& window_;
};

/// Keeps the picture in a texture, and leaves the stretching to the GPU.
class TexturePresenter : public Presenter {
public:
    explicit TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void present(SDL_Surface& picture, const SDL_Rect& changed) override {
        SDL_Rect box = changed;
        // `size_` starts at zero, so the first call makes the texture. A new one holds nothing yet
        // and needs the whole picture, whatever `changed` says.
        if (size_.x != picture.w || size_.y != picture.h) {
            size_ = {picture.w, picture.h};
            box = {0, 0, picture.w, picture.h};
            texture_.reset(SDL_CreateTexture(renderer_.get(), picture.format->format, SDL_TEXTUREACCESS_STREAMING,
                                             picture.w, picture.h));
            SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        }
        // Counts in whole pixels, so it relies on 32-bit pixels and rows without padding, as
        // `Window::show` provides.
        const auto* first = static_cast<const Uint32*>(picture.pixels) + std::ptrdiff_t{box.y} * picture.w + box.x;
        SDL_UpdateTexture(texture_.get(), &box, first, picture.pitch);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    // Declared before the texture so that the texture is destroyed first; destroying a renderer
    // frees its textures too.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    SDL_Point size_{};
};

// The error argument makes a path that cannot be examined count as absent instead of throwing.
bool has_gpu() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri/renderD128", error) || std::filesystem::exists("/dev/nvidiactl", error);
}

} // namespace

std::unique_ptr<Presenter> make_presenter(SDL_Window& window) {
    if (has_gpu() || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED))
            return std::make_unique<TexturePresenter>(renderer);
    // Left to itself, SDL backs a window's surface with OpenGL even where, as in X11, it has no need to.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SurfacePresenter>(window);
}

} // namespace platform
