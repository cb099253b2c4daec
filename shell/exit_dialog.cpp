/*
 * Answers the back key by calling the adverts and moving a dialog into view, whose buttons quit or
 * move it away again.
 */
#include "shell/exit_dialog.hpp"

namespace shell {
namespace {
constexpr runtime::Point in_view{400, 216};
constexpr runtime::Point parked{400, 1200};
} // namespace

void ExitDialog::handleKeys(runtime::Key key) {
    if (key != runtime::Key::back) return;
    adverts_.ad_play();
    Clip& dialog = context_["gamesClose_mc"];
    dialog.set_position(in_view);
    wire_press(dialog["yes_btn"], [this] { yesFunclose1(); });
    wire_press(dialog["no_btn"], [this] { noFunclose1(); });
}

void ExitDialog::yesFunclose1() {
    context_.device.system.quit();
}

void ExitDialog::noFunclose1() {
    // Only the position changes, so this is harmless when the dialog is already parked.
    context_["gamesClose_mc"].set_position(parked);
}

} // namespace shell
