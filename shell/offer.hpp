#pragma once

#include "shell/coin_panel.hpp"

namespace shell {

/// A dialog that sells one thing: it shows the balance, and a pay button if that suffices, or else a way to earn coins.
class Offer {
public:
    /// `name` is that of the dialog's clip on the game screen.
    Offer(Context& context, Wallet& wallet, CoinPanel& coin_panel, std::string name, int price)
        : context_(context), wallet_(wallet), coin_panel_(coin_panel), name_(std::move(name)), price_(price) {}

    Clip& dialog() const { return context_[name_]; }
    /// `pay` runs on a press of the pay button, if the balance still suffices then.
    void open(runtime::Action pay);
    void close() { dialog().set_visible(false); }

private:
    Context& context_;
    Wallet& wallet_;
    CoinPanel& coin_panel_;
    std::string name_;
    int price_;
};

} // namespace shell
