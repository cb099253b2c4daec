/*
 * Opens and closes the coin panel, and keeps its items in step with the profile and the wallet.
 * One table gives each item's number and state, both for drawing the items and for wiring them.
 * The gift item leads to the daily spin or, if today's gift is gone, to a notice.
 */
#include "shell/coin_panel.hpp"

namespace shell {
namespace {

constexpr int gift_item = 1;

/// The items `mcN`, each with whether it shows its second frame.
std::array<std::pair<int, bool>, 5> items(const Profile& profile, const Wallet& wallet) {
    // The gift's state is turned round: it shows its second frame when no gift is available.
    return {{{gift_item, !wallet.gift_available()},
             {3, profile.isFacebookAvaiable},
             {4, profile.isFacebookAvaiable1},
             {10, profile.isTwitterAvaiable},
             {11, profile.commanShare}}};
}

} // namespace

CoinPanel::CoinPanel(Context& context, Wallet& wallet, runtime::Action closed)
    : context_(context), wallet_(wallet), closed_(std::move(closed)),
      spin_(context, wallet, [this] { checkMyAllOffer(); }) {}

void CoinPanel::purchaseEarn() {
    checkMyAllOffer();
    wallet_.show_balance();
    panel().set_visible(true);
    wire_press(panel()["close_bt"], [this] { close_btfun(); });
    for (const auto& entry : items(context_.profile, wallet_)) {
        Clip& item = panel().child("mc", entry.first);
        wire_press(item, [this, &item] { purchase_fun(item); });
    }
}

void CoinPanel::hide() {
    panel().set_visible(false);
    close_btfun1();
    spin_.spinclose_btfun1();
}

void CoinPanel::checkMyAllOffer() {
    // The spin calls this too, at a time of its own, so it does nothing unless one of these two
    // screens is showing.
    if (!context_.shows(screen::game) && !context_.shows(screen::level_select)) return;
    for (const auto& [number, taken] : items(context_.profile, wallet_))
        panel().child("mc", number).goto_and_stop(taken ? 2 : 1);
}

void CoinPanel::purchase_fun(const Clip& item) {
    context_.log(std::to_string(item.frame()));
    if (item.number() != gift_item) return;
    // Asked afresh at each press, so the answer does not depend on the frame shown.
    if (wallet_.gift_available()) {
        spin_.doGiftBoxAction();
    } else {
        panel()["giftnotget"].set_visible(true);
        wire_press(panel()["giftnotget"]["close_bt"], [this] { close_btfun1(); });
    }
}

void CoinPanel::close_btfun() {
    // The panel is hidden before closed_ runs. Calling hide alone does not run closed_.
    hide();
    closed_();
}

void CoinPanel::close_btfun1() {
    panel()["giftnotget"].set_visible(false);
    panel()["giftnotget"]["close_bt"].on_press({});
}

} // namespace shell
