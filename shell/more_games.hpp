#pragma once

#include "shell/context.hpp"

namespace shell {

/// The more-games button, its panel of three tiles, and the other links out of the game. Opening a page changes
/// nothing in the game.
class MoreGames {
public:
    explicit MoreGames(Context& context) : context_(context) {}

    /// Gives a new clip its behaviour, if it is one of these.
    void attach(Clip& clip);
    /// The more button: opens the developer page.
    void qelClick() const;

private:
    void adFun() const; ///< Shows the panel.
    void moregameclickfun(std::size_t tile) const;

    Context& context_;
};

} // namespace shell
