/*
 * Runs the real game for tests by turning each action into a playtest script for the player.
 * Stopping and resuming are scripts too: the session restarts over the same records, so whatever
 * was saved is what the level resumes from.
 */
#include "tests/support/play.hpp"

#include "platform/files.hpp"
#include "platform/pack_folder.hpp"

namespace testing_support {

std::shared_ptr<const runtime::Drawing> KeptPacks::load(const std::string& name) {
    // The reference lets the loaded pack fill its own place in the map. If loading throws, the
    // place stays empty and the next call tries again.
    auto& pack = kept_[name];
    if (!pack) pack = platform::PackFolder(platform::share_folder() / "packs").load(name);
    return pack;
}

const app::Settings& default_settings() {
    static const app::Settings settings = app::load_settings(platform::share_folder() / "settings.toml");
    return settings;
}

std::vector<playtest::Command> solution_of(const std::string& package) {
    return playtest::read_script(std::filesystem::path(LATCHKEY_ASSETS) / package / "solution.play");
}

Play::Play() = default;

Play::Play(std::string name) : package(std::move(name)) {
    resume();
}

void Play::operator()(const std::string& script) {
    player.run(playtest::parse_script(script));
}

void Play::solve_until(const std::string& condition) {
    const auto solution = solution_of(package);
    const auto step = std::ranges::find_if(
        solution, [&](const auto& command) { return command.is_step() && command.words[1] == condition; });
    if (step == solution.end()) throw std::logic_error("the solution has no step " + condition);
    player.run({solution.begin(), step});
    (*this)("home");
}

bool Play::solve() {
    player.run(solution_of(package));
    return session.won();
}

void Play::interrupt() {
    (*this)("wait 1200");
    resume();
}

void Play::resume() {
    (*this)(resume_script());
}

std::string Play::resume_script() const {
    const auto& slots = default_settings().slots;
    // The position found counts from zero and slots from one, so a package at index 20 gives
    // "enter 21".
    const auto slot = std::ranges::find(slots, package, &app::Settings::Slot::package) - slots.begin() + 1;
    return "restart\nenter " + std::to_string(slot) + "\nhome\n";
}

runtime::Clip& Play::clip(const std::string& path) const {
    const auto found = playtest::matches(session, path);
    // No match and several matches both throw, so a test cannot go on with a clip picked by
    // chance.
    if (found.size() != 1) throw std::logic_error(std::to_string(found.size()) + " visible clips are called " + path);
    return *found.front().clip;
}

} // namespace testing_support
