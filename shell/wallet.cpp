/*
 * Tests a price, changes balance and progress together, then refreshes the counters and stores.
 * Purchases and the gift end in settle, which stores through store_both; the video prize touches
 * coins alone and ends in Updatefun.
 */
#include "shell/wallet.hpp"

#include <utility>

namespace shell {

Wallet::Wallet(Context& context)
    : context_(context), profile_(context.profile),
      today_(static_cast<int>(static_cast<unsigned>(context.device.system.today().day()))) {}

bool Wallet::earnBalance() {
    const int price = checkCoinsOpen(context_.lev);
    if (!can_pay(price)) return false;
    context_.log("level Opened");
    profile_.mycoinvar = 1;
    profile_.levelopen[context_.lev] = true;
    settle(-price);
    return true;
}

void Wallet::buy_hint(int hint_frame) {
    // The balance is tested first because insert already records the hint. Its second is false for
    // a hint bought before, which is then not charged again.
    if (can_pay(hint_price) && profile_.hintarr[context_.lev].insert(hint_frame).second) settle(-hint_price);
}

void Wallet::buy_walkthrough() {
    if (can_pay(walkthrough_price) && !std::exchange(profile_.Walkthrough[context_.lev], true))
        settle(-walkthrough_price);
}

void Wallet::take_gift() {
    if (!gift_available()) return;
    // Set before settle, so that the day is stored along with the coins.
    profile_.giftDay = today_;
    settle(spin_prize);
}

void Wallet::take_video_prize() {
    add(video_prize);
    Updatefun();
}

void Wallet::show_balance() const {
    const auto show = [this](Clip& counter) { counter["totalcoins"].set_text(std::to_string(profile_.coinPoint)); };
    show(context_["purchasepanel"]);
    if (context_.shows(screen::level_select)) show(context_["totmc"]);
    if (context_.shows(screen::game)) {
        show(context_["optionbt"]["mc"]["totmc"]);
        show(context_["hintbox"]);
        show(context_["walkpanel"]);
    }
}

void Wallet::Updatefun() {
    show_balance();
    profile_.storeobject();
}

void Wallet::add(int coins) {
    // Only the upper end is capped. Prices arrive as negative numbers, so callers test can_pay
    // first.
    profile_.coinPoint = std::min(profile_.coinPoint + coins, Profile::most_coins);
}

/// Ends an event that has changed the progress group too.
void Wallet::settle(int coins) {
    add(coins);
    show_balance();
    profile_.store_both();
}

} // namespace shell
