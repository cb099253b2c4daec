/*
 * Shows a pickup unless its flag says it was taken; a click hides it, sets that flag and shows the
 * item in the tray.
 */
#include "timed_level/game.hpp"

namespace timed_level {

void Game::offer(Clip& holder, const Item& item) {
    Clip& pickup = holder[item.name];
    pickup.set_visible(!var[item.taken()]);
    pickup.on_click([this, &pickup, item] {
        pickup.set_visible(false);
        var.set(item.taken());
        show(item);
    });
}

} // namespace timed_level
