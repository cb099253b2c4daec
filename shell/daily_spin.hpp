#pragma once

#include "shell/wallet.hpp"

namespace shell {

/// The spin panel, whose wheel pays the daily gift. It cannot be closed between the press and the payment.
class DailySpin {
public:
    /// `ended` runs once the gift has been paid.
    DailySpin(Context& context, Wallet& wallet, runtime::Action ended)
        : context_(context), wallet_(wallet), ended_(std::move(ended)) {}

    /// Gives the spin clip its script.
    void attach(Clip& spin);
    /// Opens the panel.
    void doGiftBoxAction();
    /// Hides the panel.
    void spinclose_btfun1();

private:
    Clip& panel() const { return context_["spinPanel"]; }
    void spinOpen();     ///< Starts the spin.
    void spincloseadd(); ///< Wires the close button.
    void endspin();

    Context& context_;
    Wallet& wallet_;
    runtime::Action ended_;
};

} // namespace shell
