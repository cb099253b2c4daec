#pragma once

#include "app/settings.hpp"
#include "platform/adverts/house_adverts.hpp"

namespace shell {
class Main;
}

namespace app {

/// The whole game on its stage: the shell with its levels, and the house adverts in front. The window and playtest
/// each bring a device, which must outlive the game, and drive the stage.
class Game {
public:
    /// Throws runtime::PackError if the shell's own pack cannot be read.
    Game(const Settings& settings, const runtime::Device& device);
    /// With other levels than the game's own.
    Game(const Settings& settings, const runtime::Device& device, const std::vector<runtime::Package>& packages);

    runtime::Stage& stage() { return stage_; }
    /// The shell's root, whose label names the screen.
    runtime::Clip& shell() const;
    /// The hosted level's root, or null.
    runtime::Clip* level() const;
    int coins() const;

    /// From anywhere: opens the slot free of charge, closes dialogs and adverts, and goes to the game screen as a tap
    /// on the slot does. Throws std::invalid_argument if the slot is empty.
    void enter(int slot);
    /// The adverts requested since the last call: "banner", "interstitial" or "rewarded".
    std::vector<std::string> take_advert_requests() { return adverts_.take_requests(); }

private:
    runtime::Stage stage_;
    platform::HouseAdverts adverts_;
    shell::Main* main_;
};

} // namespace app
