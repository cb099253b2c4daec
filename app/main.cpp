/*
 * Reads the command line, builds the platform services and the game on top of them, and runs the
 * main loop until it ends. The services are locals of play(), so an exception on the way destroys
 * them in reverse order before main prints its message and returns 1.
 */
#include "app/game.hpp"
#include "app/settings.hpp"
#include "platform/desktop.hpp"
#include "platform/files.hpp"
#include "platform/mixer.hpp"
#include "platform/pack_folder.hpp"
#include "platform/reachability.hpp"
#include "platform/records/record_store.hpp"
#include "platform/window/main_loop.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    // Evaluated when main creates its Options, inside the try block, so a failure to find the
    // folder is reported like any other.
    std::string data = platform::data_folder();
    std::string settings;
};

void play(const Options& options) {
    using namespace platform;
    const std::filesystem::path share = share_folder();
    const app::Settings settings = app::load_settings(share / "settings.toml", options.settings);

    Window window(options.fullscreen ? WindowMode::fullscreen : WindowMode::windowed, share / "fonts");
    DesktopSystem system(options.verbose ? DebugLog::shown : DebugLog::dropped);
    Mixer mixer(share / "sounds", system);
    RecordStore records(options.data);
    PackFolder packs(share / "packs");
    DesktopBrowser browser(share / "pages");
    Reachability network;
    const runtime::Device device{mixer, records, packs, browser, network, system};
    // Declared after the device, and so destroyed before it, because the device must outlive the
    // game.
    app::Game game(settings, device);

    // The loop paints the first picture as it is made. What is slow to start comes after that.
    MainLoop loop(game.stage(), window);
    system.log("first picture");
    mixer.start();
    while (loop.step()) network.deliver();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App flags("Latchkey: find your way out of thirteen locked places.", "latchkey");
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // The help text shows what options.data holds at this moment, so the default has to be in
    // place by now.
    flags.add_option("--data", options.data, "The folder for saved progress")->type_name("DIR")->capture_default_str();
    flags.add_option("--settings", options.settings, "A TOML file that overrides default settings")->type_name("FILE");
    flags.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
    flags.set_version_flag("--version", "latchkey " LATCHKEY_VERSION);
    // Returns from main by itself on a bad flag, and also after --help or --version, so play()
    // runs only with accepted options.
    CLI11_PARSE(flags, argc, argv);
    play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "latchkey: " << error.what() << '\n';
    return 1;
}
