/*
 * Keeps the hint button in step with the level's view and takes a press through to the hint
 * itself. A press looks up the view's frame, then shows the hint if it was bought or opens the
 * offer if not. The offer's pay action buys and shows it.
 */
#include "shell/hints.hpp"

namespace shell {
namespace {
constexpr runtime::Point in_view{389, 230};
constexpr runtime::Point parked{389, -1000};
} // namespace

void Hints::enter() {
    offer_.close();
    wire_press(context_["optionbt"]["hint_mc"], [this] { hint_btfun(); });
    wire_press(panel()["close_bt"], [this] { hintclose(); });
    follow_view();
}

void Hints::follow_view() {
    const bool mycheckpanel = hintcheckfun().has_value(); // The view has a hint.
    context_["optionbt"]["hint_mc"].set_visible(mycheckpanel);
    if (!mycheckpanel) hintclose();
}

std::optional<int> Hints::hintcheckfun() {
    const runtime::Package* package = context_.package(context_.lev);
    Clip& pages = panel()["pages"];
    if (!package || !pages.show_labelled(package->name)) return std::nullopt;
    Clip& page = pages["ss"];
    // The frame is read after the page has turned to the view's label, so it is the number that
    // the purchase is recorded under.
    return page.show_labelled(view_()) ? std::optional{page.frame()} : std::nullopt;
}

void Hints::hint_btfun() {
    if (view_() == "start") return;
    const std::optional<int> hint = hintcheckfun();
    if (!hint) return;
    wallet_.Updatefun();
    context_.log(bought(*hint) ? "1" : "unset");
    if (bought(*hint)) {
        hintfuncomman();
    } else {
        context_.log("hint");
        offer_.open([this] { hintbtnok_btfun1(); });
    }
}

void Hints::hintbtnok_btfun1() {
    offer_.close();
    // The view may have changed since the offer opened.
    const std::optional<int> hint = hintcheckfun();
    // Without a hint in the new view nothing is bought, and the offer is already closed.
    if (!hint) return;
    wallet_.buy_hint(*hint);
    hintfuncomman();
}

void Hints::hintfuncomman() {
    panel().set_position(in_view);
}

void Hints::hintclose() {
    panel().set_position(parked);
}

} // namespace shell
