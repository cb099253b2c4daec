#pragma once

#include "shell/context.hpp"

namespace shell {

/// Every change of the coin balance, and the counters that show it. Each operation makes its own test, changes
/// nothing if that fails, and stores coins and goods together.
class Wallet {
public:
    explicit Wallet(Context& context);

    bool can_pay(int price) const { return profile_.coinPoint >= price; }
    /// Only the day of the month is compared, and today is the day on which the application started.
    bool gift_available() const { return profile_.giftDay != today_; }

    /// Buys the current level, and says whether the balance allowed it.
    bool earnBalance();
    void buy_hint(int hint_frame);
    void buy_walkthrough();
    void take_gift();
    void take_video_prize();

    void show_balance() const;
    /// Refreshes the counters of the screen on show, and does the coin write.
    void Updatefun();

private:
    void add(int coins);
    void settle(int coins);

    Context& context_;
    Profile& profile_;
    int today_;
};

} // namespace shell
