// Measures the game on a virtual display, and prints the tables of docs/speed.md.

#include "platform/files.hpp"
#include "platform/pack_folder.hpp"
#include "platform/records/record_store.hpp"
#include "tools/bench/level_run.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/playtest/player.hpp"
#include "tools/rig/real_game.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

/// Each figure is the median of this many runs.
constexpr std::size_t runs = 3;

double first_picture_ms() {
    const tools::ScratchFolder data;
    std::vector<double> times;
    while (times.size() < runs) {
        const auto start = Clock::now();
        const rig::RealGame game(data.path());
        // The clock is read as soon as the constructor returns, so closing the game at the end of
        // the pass is not counted.
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[runs / 2];
}

double idle_percent(const app::Settings& settings) {
    constexpr auto watched = 10s;
    const tools::ScratchFolder data, twin_data;
    platform::RecordStore records(twin_data.path());
    platform::PackFolder packs(platform::share_folder() / "packs");
    playtest::Session twin(settings, records, packs);
    rig::RealGame game(data.path());
    game.resize(1280, 768);
    game.follow(twin);
    // The script drives the twin session, which the game was set to follow beforehand. The two
    // have separate data folders.
    playtest::Player(twin).run(
        playtest::parse_script("settle\ntap play_btnm\ntap interstitial.close_bt\ntap S4\nhome\nwait 2000"));
    game.catch_up();

    // Reads the processor time of the game's process, not of this one, so the work of the twin
    // adds nothing to it.
    const auto processor_time = [&] {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(game.process().id(), &clock);
        clock_gettime(clock, &time);
        return std::chrono::duration<double>(std::chrono::seconds(time.tv_sec) +
                                             std::chrono::nanoseconds(time.tv_nsec));
    };
    const auto before = processor_time();
    std::this_thread::sleep_for(watched);
    // For example, 0.05 s of processor time in the 10 s watched gives 0.5 percent.
    return 100 * (processor_time() - before) / watched;
}

double packs_megabytes() {
    std::uintmax_t bytes = 0;
    for (const auto& pack : std::filesystem::directory_iterator(platform::share_folder() / "packs"))
        bytes += pack.file_size();
    // Megabytes here are millions of bytes, unlike the MiB of the memory figures.
    return static_cast<double>(bytes) / 1e6;
}

/// Each run is a process of its own, so that its caches are cold and its memory is its own.
json measure_level(int slot) {
    std::vector<json> results;
    while (results.size() < runs) {
        // The link is resolved first, so that the child is this same program. Given a slot number,
        // main runs that level and prints its JSON on one line, which is read back here.
        rig::Process run({std::filesystem::read_symlink("/proc/self/exe"), std::to_string(slot)});
        results.push_back(json::parse(run.read_line()));
    }
    json medians;
    for (const std::string key : {"title", "view", "frame", "mib"}) {
        // Sorting anew for each key means that the medians may come from different runs, for
        // example the title from the first and the memory from the third.
        std::ranges::sort(results, {}, [&](const json& result) { return result[key].get<double>(); });
        medians[key] = results[runs / 2][key];
        // The place comes from the same run as the figure. There is none for title and mib, so
        // they get an empty string, which figure leaves out.
        medians[key + "_at"] = results[runs / 2].value(key + "_at", "");
    }
    return medians;
}

void measure_all() {
    // The display has to exist before the first level is measured and last until the end, as the
    // child processes open their windows on it.
    const rig::VirtualDisplay display;
    const app::Settings settings = app::load_settings(platform::share_folder() / "settings.toml");
    std::map<std::string, double> worst;
    fmt::print("| level | title screen, ms | slowest new view, ms | heaviest animation, ms | memory, MiB |\n"
               "| --- | --- | --- | --- | --- |\n");
    for (int slot = 1; slot <= app::Settings::slot_count; ++slot) {
        if (settings.slots[slot - 1].package.empty()) continue;
        const json level = measure_level(slot);
        // Besides formatting, this raises the worst value for its key, so the second table depends
        // on each level passing through here.
        const auto figure = [&](const std::string& key) {
            const std::string place = level[key + "_at"];
            worst[key] = std::max(worst[key], level[key].get<double>());
            return fmt::format("{:.1f}", level[key].get<double>()) + (place.empty() ? "" : " (" + place + ')');
        };
        std::cout << fmt::format("| {} | {} | {} | {} | {} |", settings.slots[slot - 1].package, figure("title"),
                                 figure("view"), figure("frame"), figure("mib"))
                  << std::endl;
    }
    // The limits in the last column are plain text: nothing compares the figures with them, and
    // the exit code does not depend on them.
    fmt::print("\n| | measured | at most |\n| --- | --- | --- |\n");
    fmt::print("| exec to first picture | {:.0f} ms | 150 ms |\n", first_picture_ms());
    fmt::print("| slot tap to the level's title screen | {:.0f} ms | 100 ms |\n", worst["title"]);
    fmt::print("| press to the new view on screen, not yet cached, worst view | {:.1f} ms | 17 ms |\n", worst["view"]);
    fmt::print("| a frame of the heaviest animation, 99th percentile | {:.1f} ms | 8 ms |\n", worst["frame"]);
    fmt::print("| CPU in a room where nothing moves | {:.2f}% of a core | 1% |\n", idle_percent(settings));
    fmt::print("| resident memory, worst level | {:.0f} MiB | 100 MiB |\n", worst["mib"]);
    fmt::print("| all packs on disk | {:.1f} MB | 60 MB |\n", packs_megabytes());
}

} // namespace

/// With a slot's number it makes one run of that level, on the display at hand.
int main(int count, char** arguments) try {
    // A word that is no number makes std::stoi throw, which the handler below turns into a message
    // and exit code 1.
    if (count > 1)
        std::cout << bench::run_level(std::stoi(arguments[1])) << std::endl;
    else
        measure_all();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
