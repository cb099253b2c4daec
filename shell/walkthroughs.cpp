/*
 * Opens the page at once if the level's walkthrough has been bought, and otherwise puts up the
 * offer, whose pay button leads to btnok_btfun1.
 */
#include "shell/walkthroughs.hpp"

namespace shell {

void Walkthroughs::walkthrough_Func() {
    context_["optionPanel"].set_visible(false);
    wallet_.Updatefun();
    if (context_.profile.Walkthrough[context_.lev]) {
        walkfuncomman();
    } else {
        offer_.dialog()["failed"].set_visible(false);
        offer_.open([this] { btnok_btfun1(); });
    }
}

void Walkthroughs::btnok_btfun1() {
    // The page is opened before any coins go, so a missing address or a browser that fails costs
    // nothing.
    if (walkfuncomman()) {
        offer_.close();
        wallet_.buy_walkthrough();
    } else {
        offer_.dialog()["failed"].set_visible(true);
    }
}

bool Walkthroughs::walkfuncomman() const {
    const auto& addresses = context_.config.walkthroughs;
    const auto address = addresses.find(context_.lev);
    return address != addresses.end() && context_.device.browser.open(address->second);
}

} // namespace shell
