/*
 * Runs the wheel's panel: opening it wires the spin and close buttons, a spin press leaves both
 * dead, and the spin clip's last frame revives the close button and calls endspin.
 */
#include "shell/daily_spin.hpp"

namespace shell {

void DailySpin::attach(Clip& spin) {
    spin.on_frame(spin.frames(), [this, &spin] {
        spin.stop();
        spincloseadd();
        endspin();
        // The wheel runs down at leisure, with the coins already safe.
        Clip& run_down = spin["run_down"];
        run_down.on_frame(run_down.frames(), [&run_down] { run_down.stop(); });
        run_down.play();
    });
}

void DailySpin::doGiftBoxAction() {
    panel().set_visible(true);
    spincloseadd();
    wire_press(panel()["spinbt"], [this] { spinOpen(); });
}

void DailySpin::spinclose_btfun1() {
    panel().set_visible(false);
}

void DailySpin::spinOpen() {
    panel()["spinbt"].goto_and_play(2);
    // An empty handler disarms a button; close comes back through spincloseadd, the spin button
    // when doGiftBoxAction runs again.
    panel()["spinbt"].on_press({});
    panel()["close_bt"].on_press({});
}

void DailySpin::spincloseadd() {
    wire_press(panel()["close_bt"], [this] { spinclose_btfun1(); });
}

void DailySpin::endspin() {
    wallet_.take_gift();
    ended_();
}

} // namespace shell
