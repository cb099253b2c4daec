/*
 * Recognises its clips by symbol as they appear and wires them: the button shows the panel, the
 * panel starts hidden and can close itself, and each tile opens its own store page.
 */
#include "shell/more_games.hpp"

namespace shell {
namespace {
constexpr std::string_view panel_symbol = "Symbol5copy_20";
constexpr std::string_view button_symbol = "Symbol26copy2_65";
constexpr std::string_view emblem_symbol = "Symbol40copy_19";
// A tile's index here is also its index into store_pages, so the two lists must keep the same
// order.
constexpr std::array<std::string_view, 3> tile_symbols{"Symbol22_23", "Symbol22copy2_27", "Symbol22copy_25"};
} // namespace

void MoreGames::attach(Clip& clip) {
    if (clip.symbol() == panel_symbol) {
        clip.set_visible(false);
        wire_press(clip["close_bt"], [&clip] { clip.set_visible(false); });
    }
    if (clip.symbol() == button_symbol) wire_press(clip, [this] { adFun(); });
    // The emblem takes clicks but does nothing with them.
    if (clip.symbol() == emblem_symbol) wire_click(clip, [] {});
    for (std::size_t tile = 0; tile < tile_symbols.size(); ++tile)
        if (clip.symbol() == tile_symbols[tile]) wire_press(clip, [this, tile] { moregameclickfun(tile); });
}

void MoreGames::qelClick() const {
    context_.device.browser.open(context_.config.developer_page);
}

void MoreGames::adFun() const {
    context_["moregamespanel"].set_visible(true);
}

void MoreGames::moregameclickfun(std::size_t tile) const {
    context_.device.browser.open(context_.config.store_pages[tile]);
}

} // namespace shell
