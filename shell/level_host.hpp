#pragma once

#include "shell/adverts.hpp"
#include "shell/hints.hpp"
#include "shell/walkthroughs.hpp"

namespace shell {

/// The game screen. It loads the current level's package into the holder `mc`, and watches the label of its `gameMc`
/// until that is "end" or the player leaves by the game menu. It never calls into a level.
///
/// The holder owns the load and the watcher and holds the level, so all three end when the screen is left.
class LevelHost {
public:
    LevelHost(Context& context, Wallet& wallet, CoinPanel& coin_panel, Adverts& adverts);

    /// The screen's entry step.
    void enter();
    /// The hosted level's root, if there is one.
    Clip* level() const;
    Walkthroughs& walkthroughs() { return walkthroughs_; }

private:
    Clip& holder() const { return context_["mc"]; }
    Clip& menu() const { return context_["optionPanel"]; }
    std::string_view view() const;

    void load(const runtime::Package& package);
    void completeHandler(const runtime::Package& package, std::shared_ptr<const runtime::Drawing> pack);
    void errorHandler();
    void checkLastFrame(); ///< The watcher.
    void finish();

    // The game menu.
    void Menu_btfun();
    void closebtfun();
    void levelSelectfun();
    void menubtfun();

    Context& context_;
    Wallet& wallet_;
    CoinPanel& coin_panel_;
    Adverts& adverts_;
    Hints hints_;
    Walkthroughs walkthroughs_;
};

} // namespace shell
