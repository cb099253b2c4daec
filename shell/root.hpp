#pragma once

#include "shell/exit_dialog.hpp"
#include "shell/level_host.hpp"
#include "shell/level_select.hpp"
#include "shell/more_games.hpp"
#include "shell/network_watch.hpp"

namespace shell {

/// The script of the shell's root clip, whose frames are the screens. It owns the pieces of the shell, runs the
/// start-up and the main page, and hands each other screen and clip to the piece that looks after it.
class Main : public runtime::Script {
public:
    Main(Config config, const runtime::Device& device, runtime::AdvertService& advert_service);

    void start(Clip& pack) override;
    void attach(Clip& clip) override;

    /// The one clip of the pack, whose label names the screen.
    Clip& root() const { return *context_.root; }
    int coins() const { return context_.profile.coinPoint; }
    /// The hosted level's root, if there is one.
    Clip* level() const { return host_.level(); }
    /// From anywhere: opens a slot free of charge, closes the dialogs and taps it. Throws if the slot is empty.
    void enter(int level);

private:
    void add_screen(const runtime::Frame& frame, runtime::Action entry);
    void start_up();
    void end_intro(Clip& intro);
    void leave_offline_screen();
    void enter_main_page();
    void enter_replay_page();
    void play_btnfunm(); ///< The main page's play button.
    void playagnfn();    ///< The replay page's play-again button.
    void deActivate();

    Context context_;
    Wallet wallet_{context_};
    Adverts adverts_;
    NetworkWatch network_;
    ExitDialog exit_dialog_{context_, adverts_};
    CoinPanel coin_panel_;
    LevelSelect level_select_{context_, wallet_, coin_panel_};
    LevelHost host_{context_, wallet_, coin_panel_, adverts_};
    MoreGames more_games_{context_};
};

} // namespace shell
