#pragma once

#include "shell/daily_spin.hpp"

namespace shell {

/// The panel `purchasepanel`: the balance, the ways to earn coins, and what they buy. It opens whenever the player
/// asks for coins or lacks them.
class CoinPanel {
public:
    /// `closed` runs when the player closes it.
    CoinPanel(Context& context, Wallet& wallet, runtime::Action closed);

    DailySpin& spin() { return spin_; }
    /// Opens the panel.
    void purchaseEarn();
    /// Hides it, and whatever has been opened from it.
    void hide();

private:
    Clip& panel() const { return context_["purchasepanel"]; }
    void checkMyAllOffer();              ///< Redraws the items.
    void purchase_fun(const Clip& item); ///< An item was pressed.
    void close_btfun();
    void close_btfun1(); ///< Hides the notice that today's gift is taken.

    Context& context_;
    Wallet& wallet_;
    runtime::Action closed_;
    DailySpin spin_;
};

} // namespace shell
