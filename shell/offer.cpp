/*
 * Chooses the pay or the earn side of a sale dialog by the balance at the moment of opening.
 */
#include "shell/offer.hpp"

namespace shell {

void Offer::open(runtime::Action pay) {
    dialog().set_visible(true);
    wire_press(dialog()["close_bt"], [this] { close(); });
    Clip& choice = dialog()["opt"];
    if (wallet_.can_pay(price_)) {
        choice.goto_and_stop("pay");
        wire_press(choice["btnok"], [this, pay = std::move(pay)] {
            // Nothing here closes the dialog or takes the coins; the pay action must do both.
            if (wallet_.can_pay(price_)) pay();
        });
    } else {
        choice.goto_and_stop("earn");
        wire_press(choice["btnearn"], [this] {
            close();
            coin_panel_.purchaseEarn();
        });
    }
}

} // namespace shell
