// Writes one of the bundled pages: a package's walkthrough, or "about".

#include "app/packages.hpp"
#include "platform/files.hpp"
#include "platform/pack_folder.hpp"
#include "platform/records/record_store.hpp"
#include "tools/bake/baker.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/pages/site.hpp"
#include "tools/pages/steps.hpp"

#include <fmt/core.h>

#include <iostream>

namespace {

using pages::Site;

// The settings come by value, so the changes below stay inside this run. Because the package is
// put in the first slot, level 1 is the one to enter.
std::vector<pages::Step> play(const Site& site, const std::string& package, app::Settings settings) {
    settings.slots.front().package = package;
    settings.adverts = {};
    settings.probe_address.clear();
    // Destruction runs in reverse, so the session goes before the records and packs it was given,
    // and those go before the scratch folder.
    const tools::ScratchFolder scratch;
    platform::RecordStore records(scratch.path());
    platform::PackFolder packs(platform::share_folder() / "packs");
    playtest::Session session(settings, records, packs);
    session.game().enter(1);
    // The first picture may be taken before any command runs, so the level has to be at rest by
    // now.
    session.settle();
    return pages::picture_steps(session, playtest::read_script(site.folder_of(package) / "solution.play"));
}

void write_walkthrough(Site& site, const std::string& package, const app::Settings& settings) {
    std::string items;
    int number = 0;
    for (const pages::Step& step : play(site, package, settings)) {
        ++number;
        std::string shot = site.add_picture(fmt::format("{}/{}", package, number), step.picture,
                                            fmt::format("The room at step {}", number));
        // The ring is placed in percent of the stage, which holds at whatever size the picture is
        // shown: a point at a quarter of the width gives 25.0%.
        if (step.ring)
            shot += fmt::format(R"(<span class="ring" style="left: {:.1f}%; top: {:.1f}%"></span>)",
                                100 * step.ring->x / runtime::stage_area.width,
                                100 * step.ring->y / runtime::stage_area.height);
        // The shot is HTML already and goes in as it is, while the sentence is plain text from the
        // script and must be escaped.
        items +=
            fmt::format("      <li><div class=\"shot\">{}</div><p>{}</p></li>\n", shot, pages::escaped(step.sentence));
    }
    site.add_page(package, "walkthrough.html", {{"name", site.name_of(package)}, {"steps", items}});
}

// Takes the picture from a stage whose clock is not advanced, so it shows the drawing as it is
// once loaded.
runtime::DisplayList still(const std::filesystem::path& drawing) {
    tools::SilentSpeaker speaker;
    runtime::Stage stage(speaker);
    stage.root().load(std::make_shared<runtime::Drawing>(bake::bake(drawing, bake::default_cache())),
                      std::make_unique<runtime::Script>());
    return stage.display_list();
}

void write_about(Site& site, const app::Settings& settings) {
    const std::vector<runtime::Package> packages = app::packages(settings);
    std::string figures;
    for (int level = 1; level <= app::Settings::slot_count; ++level) {
        const std::string& package = settings.slots[level - 1].package;
        // Levels count from 1 and slots from 0. A slot whose package is not among the known ones
        // is left out, and the others keep their numbers: without level 2 the captions go 1, 3.
        if (std::ranges::count(packages, package, &runtime::Package::name) == 0) continue;
        // The empty alternative text leaves it to the caption to name the room.
        figures += fmt::format("      <figure>{}<figcaption>{}. {}</figcaption></figure>\n",
                               site.add_picture("about/" + package, still(site.folder_of(package) / "picture.svg"), ""),
                               level, site.name_of(package));
    }
    site.add_page("about", "about.html", {{"rooms", figures}});
}

} // namespace

// The handler belongs to the whole function, so a wrong count of arguments and a failure while
// writing end alike: one line on standard error and status 1. The count is 3 because the program's
// own name is the first.
int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: make_page ASSETS NAME");
    const std::filesystem::path share = platform::share_folder();
    const app::Settings settings = app::load_settings(share / "settings.toml");
    Site site(arguments[1], share / "pages", share / "fonts");
    if (const std::string name = arguments[2]; name == "about")
        write_about(site, settings);
    else
        write_walkthrough(site, name, settings);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
