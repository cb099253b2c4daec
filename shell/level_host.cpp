/*
 * Hosts one level at a time inside the game screen. Entry resets the panels, wires the buttons and
 * sets a timer that loads the package, while a frame listener watches the level from outside. A
 * label of "end" records the level as finished and returns to level select. A load that fails, or
 * a level with no package, leaves the loader on its "failed" frame.
 */
#include "shell/level_host.hpp"

#include "runtime/pack.hpp"

#include <cerrno>

namespace shell {

LevelHost::LevelHost(Context& context, Wallet& wallet, CoinPanel& coin_panel, Adverts& adverts)
    : context_(context), wallet_(wallet), coin_panel_(coin_panel), adverts_(adverts),
      hints_(context, wallet, coin_panel, [this] { return view(); }), walkthroughs_(context, wallet, coin_panel) {}

void LevelHost::enter() {
    coin_panel_.hide();
    wallet_.show_balance();
    closebtfun();
    hints_.enter();
    walkthroughs_.enter();
    wire_press(context_["optionbt"]["opt"], [] {});
    wire_press(context_["optionbt"]["mc"]["Menu_bt"], [this] { Menu_btfun(); });

    if (const runtime::Package* package = context_.package(context_.lev)) {
        // The package is captured now, so a later change of context_.lev cannot alter which one
        // this timer loads.
        holder().after(runtime::Ms{1}, [this, package] { load(*package); });
    } else {
        context_.log("Error ID : " + std::to_string(ENOENT) + "\nError Message : no package for level " +
                     std::to_string(context_.lev));
        context_["LoaderAnim"].goto_and_stop("failed");
    }
    // The watcher is set even when nothing loads; checkLastFrame returns at once while the holder
    // is empty.
    holder().listen(runtime::StageEvent::frame, [this] { checkLastFrame(); });
}

Clip* LevelHost::level() const {
    // The screen is tested first, so the holder is looked up only while the game screen shows.
    if (!context_.shows(screen::game) || holder().children().empty()) return nullptr;
    return holder().children().front().get();
}

std::string_view LevelHost::view() const {
    // The view is empty both when no level is hosted and when the level has no gameMc, so callers
    // cannot tell the two apart.
    const Clip* child = level() ? level()->find("gameMc") : nullptr;
    return child ? child->label() : std::string_view();
}

void LevelHost::load(const runtime::Package& package) {
    try {
        completeHandler(package, context_.device.packs.load(package.name));
    } catch (const runtime::PackError&) {
        errorHandler();
    }
}

void LevelHost::completeHandler(const runtime::Package& package, std::shared_ptr<const runtime::Drawing> pack) {
    // The loader is touched only after the holder has its level; a PackError on the way ends in
    // errorHandler instead.
    holder().load(std::move(pack), package.make_script(context_.device));
    if (!package.hides_loader) context_["LoaderAnim"].set_visible(false);
}

void LevelHost::errorHandler() {
    context_.log("In IO ErrorEvent Handler");
    context_["LoaderAnim"].goto_and_stop("failed");
}

void LevelHost::checkLastFrame() {
    if (!level()) return;
    hints_.follow_view();
    if (view() == "end") finish();
}

void LevelHost::finish() {
    Profile& profile = context_.profile;
    // Finishing a level also unlocks its walkthrough, with no coins taken here. Both marks are
    // stored before the screen changes.
    profile.Walkthrough[context_.lev] = true;
    profile.levelCompletedPoints[context_.lev] = true;
    profile.storeobject1();
    context_.root->goto_and_stop(screen::level_select);
}

void LevelHost::Menu_btfun() {
    menu().set_visible(true);
    // Sound is the level's own affair: this line of the menu only says where to find it.
    wire_press(menu()["mute_mc"], [] {});
    wire_press(menu()["levelSelect"], [this] { levelSelectfun(); });
    wire_press(menu()["menubt"], [this] { menubtfun(); });
    wire_press(menu()["closebt"], [this] { closebtfun(); });
}

void LevelHost::closebtfun() {
    menu().set_visible(false);
}

void LevelHost::levelSelectfun() {
    adverts_.ad_play();
    context_.root->goto_and_stop(screen::level_select);
}

void LevelHost::menubtfun() {
    context_.root->goto_and_stop(screen::main_page);
}

} // namespace shell
