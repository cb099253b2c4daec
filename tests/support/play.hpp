#pragma once

#include "tools/playtest/player.hpp"
#include "tools/playtest/state.hpp"
#include "tools/playtest/targets.hpp"

#include <nlohmann/json.hpp>

namespace testing_support {

using nlohmann::json;
using Strings = std::vector<std::string>;

/// Records without a disk.
struct MemoryRecords : runtime::Records {
    json read(const std::string& owner, const std::string& name) override { return bodies[{owner, name}]; }
    void flush(const std::string& owner, const std::string& name, const json& body) override {
        bodies[{owner, name}] = body;
    }
    void clear(const std::string& owner, const std::string& name) override { bodies.erase({owner, name}); }

    std::map<std::pair<std::string, std::string>, json> bodies;
};

/// The baked packs, each read only once, since tests start the game hundreds of times.
class KeptPacks : public runtime::Packs {
public:
    std::shared_ptr<const runtime::Drawing> load(const std::string& name) override;

private:
    std::map<std::string, std::shared_ptr<const runtime::Drawing>> kept_;
};

const app::Settings& default_settings();
std::vector<playtest::Command> solution_of(const std::string& package);

/// The real game, played by playtest's commands. What goes wrong is thrown, and so fails the test with its line.
class Play {
public:
    /// At the intro, with a fresh profile.
    Play();
    /// In the first room of a new game of that package.
    explicit Play(std::string package);

    /// Commands, one a line.
    void operator()(const std::string& script);
    /// Plays the solution up to the step with this condition, and leaves off at home before that step.
    void solve_until(const std::string& condition);
    /// Plays the whole solution, and says whether the level is won.
    bool solve();
    /// Lets the save tick run, stops the game without warning, and resumes the level.
    void interrupt();
    /// Stops the game at once, and resumes the level from whatever record there is.
    void resume();
    /// The commands that do that.
    std::string resume_script() const;

    bool holds(const std::string& condition) const { return playtest::holds(session, condition); }
    bool shows(const std::string& path) const { return !playtest::matches(session, path).empty(); }
    /// The one visible clip whose path ends so.
    runtime::Clip& clip(const std::string& path) const;
    std::vector<Strings> held() const { return session.progress().held; }
    /// Those played since the last call.
    Strings sounds() { return session.take_events().sounds; }

    std::string package;
    MemoryRecords records;
    KeptPacks packs;
    playtest::Session session{default_settings(), records, packs};
    playtest::Player player{session};
};

} // namespace testing_support
