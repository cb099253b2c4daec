/*
 * Starts the game on a virtual display and repeats a twin session's pointer events in its window
 * through xdotool. The display must be made before the game, since children inherit the
 * environment that it sets. Then resize finds the window and notes its size, and follow hooks
 * mirror into the twin; mirror needs both the window and the size. catch_up keeps the real clock
 * from running ahead of the twin's events.
 */
#include "tools/rig/real_game.hpp"

#include <cmath>
#include <thread>

namespace rig {
namespace {

using namespace std::chrono_literals;

/// A real clock is never quite as punctual as the twin's.
constexpr auto margin = 150ms;

std::string program() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("latchkey");
}

} // namespace

VirtualDisplay::VirtualDisplay() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-noreset"}) {
    // The server picks a free display and prints its number. Its errors share the pipe, so any
    // line that is not all digits is skipped.
    std::string number = server_.read_line();
    while (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) number = server_.read_line();
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("WAYLAND_DISPLAY");
}

// If the game ends or falls silent before this line, read_line throws and the constructor fails.
RealGame::RealGame(const std::filesystem::path& data) : process_({program(), "--verbose", "--data", data}) {
    while (process_.read_line() != "first picture") continue;
}

void RealGame::xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    if (Process(words).wait() != 0) throw std::runtime_error("xdotool " + words[1] + " failed");
}

void RealGame::resize(int width, int height) {
    window_ = Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Latchkey"}).read_line();
    size_ = {static_cast<double>(width), static_cast<double>(height)};
    xdotool({"windowmove", window_, "0", "0", "windowsize", window_, std::to_string(width), std::to_string(height),
             "windowfocus", window_});
}

void RealGame::follow(playtest::Session& twin) {
    twin_ = &twin;
    twin.watcher = [this](playtest::Moment moment) { mirror(moment); };
}

void RealGame::catch_up() {
    const runtime::Ms passed = twin_->stage().now() - std::exchange(mirrored_to_, twin_->stage().now());
    // After 1000 ms of the twin's time this sleeps 1250 ms. If no time has passed it does not
    // sleep at all.
    if (passed > 0ms) std::this_thread::sleep_for(passed * 1.1 + margin);
}

void RealGame::press_key(const std::string& name) {
    catch_up();
    xdotool({"key", name});
}

void RealGame::mirror(playtest::Moment moment) {
    using playtest::Moment;
    // Ticks send nothing; their time is made up at the next pointer event.
    if (moment == Moment::ticked) return;
    catch_up();
    const runtime::Point at = twin_->stage().pointer();
    // Scales from the stage to the window: the middle of the stage becomes x = 400 in a window 800
    // wide.
    std::vector<std::string> words{
        "mousemove", "--window", window_,
        std::to_string(std::lround(std::max(at.x, 0.0) * size_.x / runtime::stage_area.width)),
        std::to_string(std::lround(std::max(at.y, 0.0) * size_.y / runtime::stage_area.height))};
    if (moment != Moment::moved) words.insert(words.end(), {moment == Moment::pressed ? "mousedown" : "mouseup", "1"});
    xdotool(words);
}

} // namespace rig
