#pragma once

#include "shell/offer.hpp"

namespace shell {

/// Sells and shows the hint for the view on screen. A level's hint page has one frame for each view that has a hint,
/// under that view's label; a hint is bought once, by the number of its frame.
class Hints {
public:
    /// `view` gives the hosted level's label, or "" while there is none.
    Hints(Context& context, Wallet& wallet, CoinPanel& coin_panel, std::function<std::string_view()> view)
        : context_(context), wallet_(wallet), offer_(context, wallet, coin_panel, "hintbox", hint_price),
          view_(std::move(view)) {}

    /// Its share of the game screen's entry step.
    void enter();
    /// Keeps the hint button and the hint panel in step with the view.
    void follow_view();

private:
    Clip& panel() const { return context_["hintboxpanel"]; }
    /// The lookup: turns the panel to the view's hint and gives that hint's frame, if there is one.
    std::optional<int> hintcheckfun();
    bool bought(int hint_frame) const { return context_.profile.hintarr[context_.lev].contains(hint_frame); }
    void hint_btfun();       ///< The hint button.
    void hintbtnok_btfun1(); ///< The pay button.
    void hintfuncomman();    ///< Shows the hint.
    void hintclose();

    Context& context_;
    Wallet& wallet_;
    Offer offer_;
    std::function<std::string_view()> view_;
};

} // namespace shell
