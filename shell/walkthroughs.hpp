#pragma once

#include "shell/offer.hpp"

namespace shell {

/// Sells the current level's walkthrough, once, and opens it in the browser.
class Walkthroughs {
public:
    Walkthroughs(Context& context, Wallet& wallet, CoinPanel& coin_panel)
        : context_(context), wallet_(wallet), offer_(context, wallet, coin_panel, "walkpanel", walkthrough_price) {}

    /// Its share of the game screen's entry step.
    void enter() { offer_.close(); }
    /// The game menu's walkthrough button.
    void walkthrough_Func();

private:
    void btnok_btfun1(); ///< The pay button.
    /// Opens the walkthrough, and says whether that worked.
    bool walkfuncomman() const;

    Context& context_;
    Wallet& wallet_;
    Offer offer_;
};

} // namespace shell
