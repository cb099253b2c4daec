#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

/// Puts finished pictures into a window, stretched to fill it.
class Presenter {
public:
    virtual ~Presenter() = default;
    /// Outside `changed`, the picture is as it was at the last call.
    virtual void present(SDL_Surface& picture, const SDL_Rect& changed) = 0;
};

/// Uses the GPU if there is one. Otherwise OpenGL is never touched: imitated in software, it takes longer to start
/// and more memory than all the rest of the game.
std::unique_ptr<Presenter> make_presenter(SDL_Window& window);

} // namespace platform
