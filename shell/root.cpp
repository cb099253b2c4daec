/*
 * Ties the root clip's frames to the pieces of the shell. start registers an entry step for each
 * screen, and attach hands clips to their owners by symbol. The start-up frame begins the network
 * watch and the adverts; when the intro ends, the network notice decides between the main page and
 * the offline screen. From there buttons move the root from frame to frame, and each arrival runs
 * that screen's entry step.
 */
#include "shell/root.hpp"

#include <stdexcept>

namespace shell {
namespace {

constexpr int start_up_frame = 1;
constexpr int replay_frame = 5;
constexpr int last_frame = 6;

constexpr std::string_view intro_symbol = "Symbol6copy2_1";
constexpr std::string_view spin_symbol = "Symbol32copy_113";
constexpr std::string_view video_button_symbol = "dsyhftj_82";
constexpr std::string_view walkthrough_button_symbol = "Symbol22_194";

} // namespace

// Members are built in the order of their declaration, so context_ and wallet_ exist before the
// pieces that receive them. The coin panel's callback uses level_select_, which is declared after
// it, and so must not run during construction.
Main::Main(Config config, const runtime::Device& device, runtime::AdvertService& advert_service)
    : context_{device, std::move(config)}, adverts_(context_, wallet_, advert_service),
      network_(context_, [this] { leave_offline_screen(); }), coin_panel_(context_, wallet_, [this] {
          // The coin panel also serves the game screen, so the slots are refreshed only while
          // their own screen shows.
          if (context_.shows(screen::level_select)) level_select_.readdfun();
      }) {}

void Main::start(Clip& pack) {
    Clip& root = *pack.children().front();
    // Must come before the add_screen calls, which register their steps through context_.root.
    context_.root = &root;
    root.on_frame(start_up_frame, [this] { start_up(); });
    add_screen(screen::main_page, [this] { enter_main_page(); });
    add_screen(screen::level_select, [this] { level_select_.enter(); });
    add_screen(screen::game, [this] { host_.enter(); });
    add_screen(replay_frame, [this] { enter_replay_page(); });
    // The last frame is no screen of its own and passes straight on to the main page.
    root.on_frame(last_frame, [&root] { root.goto_and_stop(screen::main_page); });
    root.on_key([this](runtime::Key key) { exit_dialog_.handleKeys(key); });
}

void Main::attach(Clip& clip) {
    if (clip.symbol() == intro_symbol) {
        clip.on_frame(clip.frames(), [this, &clip] { end_intro(clip); });
        clip.play();
    } else if (clip.symbol() == spin_symbol) {
        coin_panel_.spin().attach(clip);
    } else if (clip.symbol() == video_button_symbol) {
        wire_click(clip["reward_btn"], [this] { adverts_.rewardedVideo_load(); });
    } else if (clip.symbol() == walkthrough_button_symbol) {
        wire_press(clip, [this] { host_.walkthroughs().walkthrough_Func(); });
    } else {
        // Receives every clip not matched above and leaves alone those whose symbols it does not
        // know.
        more_games_.attach(clip);
    }
}

void Main::enter(int level) {
    // Checked first, so a throw leaves the profile and the screen as they were.
    if (!context_.package(level)) throw std::invalid_argument("slot " + std::to_string(level) + " has no package");
    exit_dialog_.noFunclose1();
    // Opened before continuefun runs, which then goes to the game without asking the wallet.
    context_.profile.levelopen[level] = true;
    context_.root->goto_and_stop(screen::level_select);
    context_.profile.storeobject1();
    level_select_.continuefun(level);
}

/// Every screen begins in silence, which is also what ends a level's music.
void Main::add_screen(const runtime::Frame& frame, runtime::Action entry) {
    context_.root->on_frame(frame, [this, entry = std::move(entry)] {
        // Holds the root on this frame even when it arrives by goto_and_play, as it does after the
        // intro.
        context_.root->stop();
        context_.device.speaker.stop_all();
        entry();
    });
}

void Main::start_up() {
    network_.init1();
    context_["offline"].set_visible(false);
    coin_panel_.hide();
    context_.root->listen(runtime::StageEvent::deactivate, [this] { deActivate(); });
    adverts_.set_up();
}

void Main::end_intro(Clip& intro) {
    intro.stop();
    intro.set_visible(false);
    // init1 hides the notice, so an intro that ends before the first report goes on to the main
    // page as if online.
    if (network_.notice_showing()) {
        context_["offline"].set_visible(true);
        wire_press(context_["offline"]["offline_btn"], [this] { leave_offline_screen(); });
    } else {
        context_.root->goto_and_play(screen::main_page);
    }
}

void Main::leave_offline_screen() {
    // Runs on every report of a reachable network as well as on the button, so it must do nothing
    // unless the offline screen is up on the start-up frame.
    if (context_.root->frame() == start_up_frame && context_["offline"].visible())
        context_.root->goto_and_stop(screen::main_page);
}

void Main::enter_main_page() {
    wire_press(context_["play_btnm"], [this] { play_btnfunm(); });
    wire_click(context_["more_btn"], [this] { more_games_.qelClick(); });
}

void Main::enter_replay_page() {
    wire_click(context_["playag"], [this] { playagnfn(); });
    wire_click(context_["more_btn"], [this] { more_games_.qelClick(); });
}

void Main::play_btnfunm() {
    context_.root->goto_and_stop(screen::level_select);
    adverts_.ad_play();
}

void Main::playagnfn() {
    context_.root->goto_and_stop(screen::main_page);
}

void Main::deActivate() {
    // Silences the sound when the stage is deactivated; no handler in this class starts it again.
    context_.device.speaker.stop_all();
}

} // namespace shell
