#pragma once

#include "runtime/device.hpp"
#include "shell/config.hpp"
#include "shell/prices.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace shell {

/// One value for each level number; entry 0 is unused.
template <class T>
using PerLevel = std::array<T, level_count + 1>;

/// The player's progress across runs. The fields are the working state: they are read once, each falling back to its
/// default if the record holds nothing usable for it, and written back in two groups.
class Profile {
public:
    static constexpr int most_coins = 999'999'999;

    explicit Profile(runtime::Records& records);

    /// The coin write.
    void storeobject();
    /// The progress write.
    void storeobject1();
    /// Both groups in one flush, so that no interruption can part goods from their price.
    void store_both();

    // The coin group.
    int coinPoint = starting_coins; ///< The coin balance.
    int mycoinvar = 0;              ///< 1 once a level has been bought.

    // The progress group.
    PerLevel<std::set<int>> hintarr; ///< The hint frames that were bought.
    int giftDay = 1;                 ///< The day of the month of the last daily spin.
    PerLevel<bool> levelopen{};
    PerLevel<bool> Walkthrough{};          ///< The walkthrough is unlocked.
    PerLevel<bool> levelCompletedPoints{}; ///< The level has been finished.

    // Nothing changes the share keys; they are carried from one record to the next.
    std::optional<double> lastFbShare, lastFbInvite, lastTwShare, lastcommanShare;
    bool isFacebookAvaiable = false, isFacebookAvaiable1 = false, isTwitterAvaiable = false, commanShare = false;

private:
    template <class Visit>
    void visit_coins(Visit visit);
    template <class Visit>
    void visit_progress(Visit visit);
    void flush();

    runtime::Records& records_;
    nlohmann::json body_; ///< The record as last flushed, so that writing one group leaves the other as it was.
};

} // namespace shell
