/*
 * Runs the level through frame scripts on one clip, gameMc. The startPage frame waits for its
 * button, init sets up clock, pause, music and tray and goes on to p1, and goverFunc works out the
 * score and jumps to gover, from where pAgain clears the play and leads back. Meanwhile attach
 * matches a clip's symbol against the tables and some fixed names to choose its behaviour. Call
 * start first: it creates game_ and music_, which the frame scripts, attach, flag and progress
 * dereference.
 */
#include "timed_level/engine.hpp"

#include "timed_level/animations.hpp"
#include "timed_level/boards.hpp"
#include "timed_level/dial_lock.hpp"
#include "timed_level/held_items.hpp"
#include "timed_level/scenes.hpp"
#include "timed_level/walkthrough.hpp"

namespace timed_level {

Engine::Engine(const runtime::Device& device, std::string store_address)
    : device_(device), store_address_(std::move(store_address)) {}

void Engine::start(Clip& root) {
    Clip& gameMc = root["gameMc"];
    game_.emplace(gameMc);
    music_.emplace(gameMc, device_.speaker);
    gameMc.on_frame("startPage", [this] { show_start_page(); });
    gameMc.on_frame("init", [this] { init(); });
    gameMc.on_frame("gover", [this] { show_score_page(); });
    script_scenes(*game_);
    hook_quit_dialog();
}

void Engine::attach(Clip& clip) {
    Game& game = *game_;
    const std::string& symbol = clip.symbol();
    for (const Board& board : game.content.boards)
        if (symbol == board.symbol) attach_board(game, clip, board);
    // The handlers of attach_lock keep a reference to lock, so it must be the table's own entry
    // and not a copy made by this loop.
    for (const DialLock& lock : game.content.locks)
        if (symbol == lock.symbol) attach_lock(game, clip, lock);
    if (symbol == "dgfdsf_90") attach_cuckoo(game, clip);
    if (symbol == "hfghrhzdz_112") attach_pig(game, clip);
    if (symbol == "xdcfds_114") attach_phone(game, clip);
    if (symbol == "xcfs_32") attach_escape(game, clip, [this] { goverFunc(); });
    if (symbol == "r4ecopy_61") clip.keep<Walkthrough>(clip, game.gameMc["walkthrough"]);
}

bool Engine::flag(std::string_view name) const {
    // Pause is a plain member of Var and not in its flag set, so it has to be answered by name
    // here and added by hand in progress.
    return name == "Pause" ? game_->var.Pause : game_->var[name];
}

runtime::Progress Engine::progress() const {
    runtime::Progress progress{.flags = game_->var.flags(), .held = {}};
    if (game_->var.Pause) progress.flags.emplace_back("Pause");
    for (const Item& item : game_->content.invArray)
        if (const Clip* held = game_->gameMc.find(item.held()); held && held->visible())
            progress.held.push_back({held->name()});
    return progress;
}

void Engine::show_start_page() {
    Clip& gameMc = game_->gameMc;
    gameMc["start_btn"].on_press([&gameMc] { gameMc.goto_and_stop("init"); });
    hook_store_button(gameMc["morebtn"]);
}

void Engine::init() {
    Clip& gameMc = game_->gameMc;
    gameMc["pattern"].set_visible(false);
    clock_.start(gameMc["time_txt"], game_->var);
    hook_pause();
    music_->begin();
    set_up_held_items(*game_);
    gameMc.goto_and_stop("p1");
}

void Engine::goverFunc() {
    music_->end();
    // Stored before the jump, because the script of the gover frame prints gameScore. A play of
    // 300 seconds scores 2000.
    game_->var.gameScore = escape_score(clock_.timeCount());
    game_->gameMc.goto_and_stop("gover");
}

void Engine::show_score_page() {
    Clip& gameMc = game_->gameMc;
    gameMc["score_txt"].set_text(std::to_string(game_->var.gameScore));
    hook_store_button(gameMc["moreGame_btn"]);
    gameMc["pAgain"].on_press([this, &gameMc] {
        // Empties the store in place. The Game object stays the same, so the references to it and
        // to its var that earlier hooks captured remain valid.
        game_->var.resetVar();
        gameMc.goto_and_stop("startPage");
    });
}

void Engine::hook_pause() {
    Clip& pauseMc = game_->gameMc["pauseMc"];
    pauseMc.set_visible(false);
    game_->gameMc["pauseBtn"].on_click([this, &pauseMc] {
        // The clock's timer keeps firing while this is set, but LevelClock tests it before it adds
        // a second.
        game_->var.Pause = true;
        pauseMc.set_visible(true);
        music_->silence();
    });
    pauseMc["btn"].on_click([this, &pauseMc] {
        game_->var.Pause = false;
        pauseMc.set_visible(false);
        music_->resume();
    });
}

/// Each of the phone's keys brings the dialog up. It pauses nothing: the clock counts on behind it.
void Engine::hook_quit_dialog() {
    Clip& pattern = game_->gameMc["pattern"];
    pattern.set_visible(false);
    pattern.on_key([this, &pattern](runtime::Key) {
        music_->silence();
        pattern.set_visible(true);
    });
    pattern["playbut"].on_click([this, &pattern] {
        pattern.set_visible(false);
        music_->resume();
    });
    pattern["quitbut"].on_click([this] { device_.system.quit(); });
}

void Engine::hook_store_button(Clip& button) {
    button.on_click([this] { device_.browser.open(store_address_); });
}

} // namespace timed_level
