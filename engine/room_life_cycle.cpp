// The scripts of the engine's own timeline: title, set-up, views, finish, win.

#include "engine/room.hpp"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr auto save_interval = 1200ms;

} // namespace

// The members are built in the order of their declaration: the hand takes the inventory, so the
// inventory must come first. Building the sound controls also starts the music.
Room::Play::Play(Room& room)
    : inventory(room.gameMc(), room.level_, room.save_.held, room.device_.system),
      hand(room, inventory, *room.navigation_), sound(room.gameMc(), room.device_) {}

void Room::attach_timeline() {
    Clip& timeline = gameMc();
    timeline["black_mc"].set_visible(false);
    timeline.on_frame("start", [this] { set_up_title(); });
    timeline.on_frame("init", [this] { set_up_play(); });
    timeline.on_frame("cong", [this] { gover_fun(); });
    timeline.on_frame("gover", [this] { goverBgFun(); });
    timeline.on_frame("reset", [this] {
        device_.speaker.stop_all();
        gameMc().goto_and_stop("start");
    });
    // Each label of the drawing that names a view gets the same entry handler, so a new view needs
    // no entry here.
    for (const runtime::Label& label : timeline.drawing().labels)
        if (is_view(label.name)) timeline.on_frame(label.frame, [this] { enter_view(); });
    // The handlers of marks and hooks refer to elements of `level_`, so those vectors must not
    // change once this has run.
    for (const ViewMark& mark : level_.marks) timeline.on_frame(mark.frame, [this, &mark] { set(mark.flag); });
    for (const ViewHook& hook : level_.hooks) timeline.on_frame(hook.view, [this, &hook] { hook.run(*this); });
}

void Room::set_up_title() {
    // Drops the last game from memory only. The stored record stays, and decides whether the
    // resume button shows.
    save_ = {{}, HeldLists(level_.stack)};
    gameMc()["resume_btn"].set_visible(stored_save().has_value());
    gameMc()["resume_btn"].on_press([this] { resume_fun(); });
    gameMc()["play_btn"].on_press([this] { play_fun(); });
}

/// A new game is a resume with nothing to resume from.
void Room::play_fun() {
    // The record must go before the jump, or `save_init_fun` would take up the old game at "init".
    device_.records.clear(package_, record_name);
    resume_fun();
}

void Room::resume_fun() {
    playSound("button");
    navigation_->goto_fun("init");
}

void Room::set_up_play() {
    // The save has to be in place before `Play` is built, because the inventory places and draws
    // the held icons as it is constructed.
    save_init_fun();
    navigation_->start_play();
    gameMc()["cointxt"].set_text(std::to_string(default_coin));

    Clip& panel = gameMc()["panel_mc"];
    play_ = &panel.keep<Play>(*this);
    play_->hand.give_rewards_left_behind();
    // The timer hangs on the panel, so it cannot outlast the `Play` that the panel keeps.
    panel.every(save_interval, [this] { save_fun(); });
    panel.after(101ms, [this] { gameMc().goto_and_stop("s1"); });
}

void Room::enter_view() {
    play_->hand.let_go();
    navigation_->changeFrame();
    show(Notice::none);
    // The settings view has clips of its own, so they are wired on each entry.
    if (gameMc().label() == "s92") play_->sound.wire_settings_view();
}

/// The finish. Leaving the frame takes the panel away, and with it the save tick, a drag and a take flight.
void Room::gover_fun() {
    stag_enable_fun();
    // The pointer is cleared before the jump, because the panel that keeps the object goes with
    // this frame.
    play_ = nullptr;
    // Without a record the title offers no resume, so a finished game cannot be taken up again.
    device_.records.clear(package_, record_name);
    gameMc().goto_and_stop("gover");
}

/// The win screen.
void Room::goverBgFun() {
    device_.speaker.stop_all();
    playSound("win");
    Clip& flourish = gameMc()["flourish"];
    // Set before the clip plays, so that it halts on its last frame and does not loop.
    flourish.on_frame(flourish.frames(), [&flourish] { flourish.stop(); });
    flourish.play();
    gameMc()["playAgain"].on_press([this] { goto_again(); });
    gameMc()["continue_btn"].on_press([this] { gameMc().goto_and_stop("end"); });
}

void Room::goto_again() {
    playSound("button");
    navigation_->goto_fun("start");
}

/// The save tick.
void Room::save_fun() {
    // Each tick writes the whole record, whether or not anything has changed since the last.
    device_.records.flush(package_, record_name, record());
}

/// Takes up the stored save, if there is one.
void Room::save_init_fun() {
    // With nothing stored, `save_` stays the empty one that `set_up_title` made.
    if (auto stored = stored_save()) save_ = std::move(*stored);
}

nlohmann::json Room::record() const {
    return to_record(save_, level_.totalObject, level_.stack);
}

std::optional<Save> Room::stored_save() const {
    // An absent record and one that does not fit this level both come out as nothing, so callers
    // need not tell them apart.
    return from_record(device_.records.read(package_, record_name), level_.totalObject, level_.stack);
}

} // namespace engine
