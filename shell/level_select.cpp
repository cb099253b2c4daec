/*
 * Fills the strip of level slots, turns its pages and acts on taps. Entry dresses the slots and
 * shows page 0 at once; two timers then choose the real page, hide the coin panel and wire the
 * slots. A tap sets the current level and goes to the game screen if the level is open or the
 * wallet grants it, and otherwise opens the coin panel.
 */
#include "shell/level_select.hpp"

namespace shell {
namespace {

using runtime::Ms;

constexpr int slots_per_page = 6;
// Thirty slots make 30 / 6 = 5 pages. The division drops a remainder, so a level count that is no
// multiple of six would leave its last slots without a page.
constexpr int page_count = level_count / slots_per_page;
constexpr int open_look = 2;
constexpr Ms turn_time{500};

} // namespace

void LevelSelect::enter() {
    context_.profile.levelopen[free_level] = true;
    context_.profile.storeobject1();
    for (int level = 1; level <= level_count; ++level) dress(strip().child("S", level));
    set_page(0);
    wire_press(context_["prevlevel"], [this] { prevFun(); });
    wire_press(context_["nextlevel"], [this] { nextFun(); });
    strip().after(Ms{0}, [this] { delayslow(); });
    strip().after(Ms{0}, [this] { delay1(); });
    wallet_.show_balance();
    wire_press(context_["earn_bt"], [this] { earn_btfun(); });
}

/// Gives a slot its number, its price, and its room's picture and name.
void LevelSelect::dress(Clip& slot) const {
    const int level = slot.number();
    const runtime::Package* package = context_.package(level);
    slot["number"].set_text(std::to_string(level));
    // Levels 1 to 6 read "Coin-0" and later ones "Coin-50".
    slot["txt1"].set_text("Coin-" + std::to_string(checkCoinsOpen(level)));
    slot["txt1"].set_visible(package != nullptr);
    slot["empty"].set_visible(package == nullptr);
    Clip& room = slot["room"];
    room.set_visible(package != nullptr);
    if (!package) return;
    room["picture"].show_labelled(package->name);
    room["title"].show_labelled(package->name);
}

void LevelSelect::delayslow() {
    // Returns to the page of the last tapped slot: level 14 gives (14 - 1) / 6 = 2, the third
    // page. Before the first tap it is page 0, whatever context_.lev holds.
    set_page(slot_tapped_ ? (context_.lev - 1) / slots_per_page : 0);
    strip().set_position(place_of(page_));
}

void LevelSelect::delay1() {
    coin_panel_.hide();
    readdfun();
}

void LevelSelect::readdfun() {
    for (int level = 1; level <= level_count; ++level) {
        Clip& slot = strip().child("S", level);
        if (context_.profile.levelopen[level]) slot.goto_and_stop(open_look);
        wire_click(slot, [this, level] { continuefun(level); });
        slot.set_hand_cursor(context_.package(level) != nullptr);
    }
    wallet_.Updatefun();
}

void LevelSelect::continuefun(int level) {
    context_.lev = level;
    // Set before the package check, so a tap on an empty slot also decides the page shown at the
    // next entry.
    slot_tapped_ = true;
    if (!context_.package(level)) return;
    // The wallet is asked only when the level is not open yet, so replaying an open level never
    // reaches earnBalance.
    if (context_.profile.levelopen[level] || wallet_.earnBalance())
        context_.root->goto_and_stop(screen::game);
    else
        coin_panel_.purchaseEarn();
}

void LevelSelect::turn(int pages) {
    const int page = page_ + pages;
    // set_page moves page_ ahead before the tween starts, so the strip is off its place until the
    // tween lands and presses in between are ignored.
    const bool resting = strip().position() == place_of(page_);
    if (!resting || page < 0 || page >= page_count) return;
    set_page(page);
    strip().tween({.position = place_of(page), .duration = turn_time});
}

/// The strip's position that puts this page's first slot where the very first was drawn.
runtime::Point LevelSelect::place_of(int page) const {
    // With slot 1 at x 100 and slot 7 at x 900, page 1 lies at 100 - 900 = -800; page 0 is always
    // the origin.
    return strip().child("S", 1).position() - strip().child("S", page * slots_per_page + 1).position();
}

void LevelSelect::set_page(int page) {
    page_ = page;
    context_["prevlevel"].set_visible(page > 0);
    context_["nextlevel"].set_visible(page < page_count - 1);
    // Pages count from 0, but frames count from 1.
    context_["page_marks"].goto_and_stop(page + 1);
}

} // namespace shell
