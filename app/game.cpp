/*
 * Turns the settings and a list of packages into the shell's configuration, then puts the shell
 * and the adverts on one stage. The shell and the adverts both take their levels from the same
 * filter, so they agree on which slots are filled. After construction the stage holds the shell,
 * and the methods here only pass calls on to it.
 */
#include "app/game.hpp"

#include "app/packages.hpp"
#include "shell/root.hpp"

namespace app {
namespace {

// Slot numbers serve as the shell's level numbers without conversion, so the two counts must
// agree.
static_assert(Settings::slot_count == shell::level_count);

/// The name of the package in each slot. A slot that names no package of this build is empty.
std::map<int, std::string> rooms(const Settings& settings, const std::vector<runtime::Package>& packages) {
    // Keys count from 1 and the array from 0, so slots[0] becomes key 1. A name that is left out
    // makes a gap and does not shift the slots after it.
    std::map<int, std::string> found;
    for (int level = 1; level <= Settings::slot_count; ++level)
        if (const std::string& name = settings.slots[level - 1].package;
            std::ranges::count(packages, name, &runtime::Package::name) > 0)
            found[level] = name;
    return found;
}

shell::Config shell_config(const Settings& settings, const std::vector<runtime::Package>& packages) {
    shell::Config config{.store_pages = settings.links.more_games,
                         .developer_page = settings.links.developer,
                         .probe_address = settings.probe_address,
                         .banner_unit = settings.adverts.banner,
                         .interstitial_unit = settings.adverts.interstitial,
                         .rewarded_unit = settings.adverts.rewarded};
    for (const auto& [level, name] : rooms(settings, packages)) {
        // The search cannot fail here, since rooms() has kept only names that occur in packages.
        config.packages[level] = *std::ranges::find(packages, name, &runtime::Package::name);
        config.walkthroughs[level] = settings.slots[level - 1].walkthrough;
    }
    return config;
}

} // namespace

Game::Game(const Settings& settings, const runtime::Device& device) : Game(settings, device, packages(settings)) {}

Game::Game(const Settings& settings, const runtime::Device& device, const std::vector<runtime::Package>& packages)
    : stage_(device.speaker), adverts_(stage_, device.packs, rooms(settings, packages)) {
    auto main = std::make_unique<shell::Main>(shell_config(settings, packages), device, adverts_);
    // Taken before the move below, which gives up ownership and leaves the local pointer null.
    main_ = main.get();
    stage_.root().load(device.packs.load("shell"), std::move(main));
}

runtime::Clip& Game::shell() const {
    return main_->root();
}

runtime::Clip* Game::level() const {
    return main_->level();
}

int Game::coins() const {
    return main_->coins();
}

void Game::enter(int slot) {
    main_->enter(slot);
    adverts_.dismiss_all();
}

} // namespace app
