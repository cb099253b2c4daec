/*
 * Hooks a script to the frame label of each scene, with the detail scenes and close-ups taken from
 * the content tables. Entering a frame sets which navigation button shows, marks its clue as seen
 * and offers its pickup. The main scenes p1 and p2 lead to each other and, through hot spots, to
 * their details, which lead back.
 */
#include "timed_level/scenes.hpp"

#include "timed_level/close_ups.hpp"

namespace timed_level {
namespace {

void lead_to(Game& game, Clip& button, const std::string& scene) {
    button.on_click([&game, scene] { game.gameMc.goto_and_stop(scene); });
}

void hide_navigation(Game& game) {
    for (const char* button : {"right_btn", "left_btn", "back_btn"}) game.gameMc[button].set_visible(false);
}

/// A scene shows just one of the three navigation buttons.
void show_way_out(Game& game, std::string_view button, const std::string& scene) {
    // All three are hidden first, so that the button of the scene just left does not linger beside
    // the new one.
    hide_navigation(game);
    game.gameMc[button].set_visible(true);
    lead_to(game, game.gameMc[button], scene);
}

void hook_hot_spots(Game& game) {
    // Picks the details by the label of the current frame, so it has to run from that frame's own
    // script.
    for (const DetailScene& detail : game.content.details)
        if (detail.main_scene == game.gameMc.label())
            lead_to(game, game.gameMc.child("mv", detail.hot_spot), detail.label);
}

} // namespace

void script_scenes(Game& game) {
    Clip& gameMc = game.gameMc;
    gameMc.on_frame("p1", [&game] {
        show_way_out(game, "right_btn", "p2");
        hook_hot_spots(game);
        if (game.var["finalclue"]) game.gameMc["heli"].goto_and_play(2);
    });
    gameMc.on_frame("p2", [&game] {
        show_way_out(game, "left_btn", "p1");
        hook_hot_spots(game);
    });
    for (const DetailScene& detail : game.content.details)
        gameMc.on_frame(detail.label, [&game, &detail] {
            show_way_out(game, "back_btn", detail.main_scene);
            if (detail.pickup) game.offer(game.gameMc, *detail.pickup);
            if (!detail.seen.empty()) game.var.set(detail.seen);
        });
    for (const CloseUp& close_up : game.content.close_ups)
        gameMc.on_frame(close_up.label, [&game, &close_up] {
            hide_navigation(game);
            if (!close_up.seen.empty()) game.var.set(close_up.seen);
            // A film gets no close button handler here.
            if (close_up.kind != CloseUp::Kind::film)
                game.gameMc["closebtn"].on_click([&game, &close_up] { closeFunc(game, close_up); });
        });
}

} // namespace timed_level
