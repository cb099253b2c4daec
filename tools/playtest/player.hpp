#pragma once

#include "tools/playtest/script.hpp"
#include "tools/playtest/session.hpp"

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace playtest {

/// Carries out the commands of `docs/playtest.md` on a session. Whatever goes wrong is thrown.
class Player {
public:
    explicit Player(Session& session) : session_(session) {}

    /// Gives what the command answers with, as an object.
    nlohmann::json execute(const Command& command);
    /// Ends the step that is under way, if any: it must have made its condition true, or won.
    void end_step();
    /// All the commands, and the end of their last step. A failure names its place.
    void run(std::span<const Command> commands);

    /// Hears of each command that has been carried out. A step is heard once it is home, even if it is skipped.
    std::function<void(const Command&)> watcher;

private:
    nlohmann::json dispatch(const Command& command);
    void begin_step(const Command& command);
    void drag(const std::string& from, const std::string& to);

    Session& session_;
    std::optional<Command> step_;
    bool skipping_ = false;
    int files_open_ = 0;
};

} // namespace playtest
