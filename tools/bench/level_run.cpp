/*
 * Plays one level through to its solution in this process and times what it shows. A script first
 * passes the opening screens, then entering the slot is timed by itself, and only after that is
 * the watcher set, so the earlier screens do not count. While the solution plays, the watcher
 * draws at each call and sorts the time since the last one into new views or animation frames.
 */
#include "tools/bench/level_run.hpp"

#include "platform/desktop.hpp"
#include "platform/files.hpp"
#include "platform/mixer.hpp"
#include "platform/pack_folder.hpp"
#include "platform/records/record_store.hpp"
#include "platform/window/window.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/playtest/player.hpp"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// A percentile says little about an animation that is shorter than this.
constexpr std::size_t least_frames = 100;

double milliseconds_of(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Worst {
    void offer(double time, const std::string& place) {
        // On a tie the earlier place stays.
        if (time > ms) *this = {time, place};
    }

    double ms = 0;
    std::string at;
};

} // namespace

nlohmann::json run_level(int slot) {
    const std::filesystem::path share = platform::share_folder();
    const app::Settings settings = app::load_settings(share / "settings.toml");
    const tools::ScratchFolder data;
    platform::Window window(platform::WindowMode::windowed, share / "fonts");
    platform::RecordStore records(data.path());
    platform::PackFolder packs(share / "packs");
    playtest::Session session(settings, records, packs);
    playtest::Player player(session);
    platform::DesktopSystem system(platform::DebugLog::dropped);
    platform::Mixer mixer(share / "sounds", system); // For the memory that sound takes.
    mixer.start();
    mixer.play("bgsnd", runtime::Repeat::loop);
    const auto show = [&] { window.show(session.stage().display_list()); };

    for (const char* screen : {"settle", "tap play_btnm", "tap interstitial.close_bt"}) {
        player.run(playtest::parse_script(screen));
        show();
    }
    const double title = milliseconds_of([&] {
        session.game().enter(slot);
        session.settle();
        show();
    });

    Worst view, frame;
    std::string label = session.label();
    std::vector<double> frames;
    session.longest_step = 16ms;
    auto step_began = std::chrono::steady_clock::now();
    session.watcher = [&](playtest::Moment moment) {
        show();
        const double time =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - step_began).count();
        const bool is_new_view = session.label() != label;
        if (is_new_view) view.offer(time, session.label());
        // A frame counts as animation when a tick leaves the stage moving in the same view;
        // anything else closes the run of frames.
        if (moment == playtest::Moment::ticked && session.stage().moving() && !is_new_view) {
            frames.push_back(time);
        } else {
            std::ranges::sort(frames);
            // For 100 sorted frames the index is 98, which is the 99th of them; shorter runs are
            // dropped. The label is still the one from before this moment, under which the frames
            // were gathered.
            if (frames.size() >= least_frames) frame.offer(frames[frames.size() * 99 / 100 - 1], label);
            frames.clear();
        }
        label = session.label();
        // The clock restarts last, so a time covers the session's step and the drawing but not the
        // sorting above.
        step_began = std::chrono::steady_clock::now();
    };
    const std::string& package = settings.slots[slot - 1].package;
    player.run(playtest::read_script(std::filesystem::path(LATCHKEY_ASSETS) / package / "solution.play"));

    rusage usage{};
    // Linux gives ru_maxrss in KiB, so dividing by 1024 makes MiB. It is the peak of the whole
    // process, setup included.
    getrusage(RUSAGE_SELF, &usage);
    return {{"title", title},    {"view", view.ms},      {"view_at", view.at},
            {"frame", frame.ms}, {"frame_at", frame.at}, {"mib", static_cast<double>(usage.ru_maxrss) / 1024}};
}

} // namespace bench
