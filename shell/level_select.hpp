#pragma once

#include "shell/coin_panel.hpp"

namespace shell {

/// The screen of thirty slots, on a strip of five pages. A tap on a slot plays its level, buys it, or offers coins.
class LevelSelect {
public:
    LevelSelect(Context& context, Wallet& wallet, CoinPanel& coin_panel)
        : context_(context), wallet_(wallet), coin_panel_(coin_panel) {}

    /// The screen's entry step.
    void enter();
    /// Refreshes the coin counter and the slots.
    void readdfun();
    /// A tap on that level's slot.
    void continuefun(int level);

private:
    Clip& strip() const { return context_["comm1"]["commonlevel1"]; }
    void dress(Clip& slot) const;
    void delayslow(); ///< Chooses the page.
    void delay1();    ///< Hides the coin panel and refreshes.
    void prevFun() { turn(-1); }
    void nextFun() { turn(+1); }
    void earn_btfun() { coin_panel_.purchaseEarn(); }
    void turn(int pages);
    runtime::Point place_of(int page) const;
    void set_page(int page);

    Context& context_;
    Wallet& wallet_;
    CoinPanel& coin_panel_;
    int page_ = 0; ///< The page that the strip rests on or is moving to, from 0.
    bool slot_tapped_ = false;
};

} // namespace shell
