// The game without a window; see docs/playtest.md.

#include "platform/files.hpp"
#include "platform/pack_folder.hpp"
#include "platform/records/record_store.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/playtest/player.hpp"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// An empty string stands for an option that was not given.
struct Options {
    std::string data;
    std::string settings;
    std::string date;
    std::string script;
};

// No text means the session's default date. "2026-06-15" is read as 2026, 6 and 15, with a
// character taken between the numbers; "2026-02-30" can be read too, but ok() turns it down.
std::chrono::year_month_day parse_date(const std::string& text) {
    if (text.empty()) return playtest::Session::default_date;
    std::istringstream stream(text);
    int year = 0, month = 0, day = 0;
    char dash = 0;
    stream >> year >> dash >> month >> dash >> day;
    const auto date = std::chrono::year{year} / month / day;
    if (!stream || !date.ok()) throw std::runtime_error("not a date: " + text);
    return date;
}

void print(const json& answer) {
    // Bytes that are not UTF-8 are replaced, where dump would otherwise throw. The answer is one
    // line and is flushed at once, so a program at the other end of a pipe can wait for it before
    // it sends more.
    std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
}

/// Answers for one action, and says whether it went well.
bool answer(const std::string& place, const std::function<json()>& action) {
    try {
        json result = action();
        // The action has to give an object, since a key is added to it.
        result["ok"] = true;
        print(result);
        return true;
    } catch (const std::exception& error) {
        print({{"ok", false}, {"error", place + error.what()}});
        // Script commands come with a place, and their failures go to standard error as well.
        // Typed commands have none and are answered in JSON alone.
        if (!place.empty()) std::cerr << place << error.what() << '\n';
        return false;
    }
}

int play(const Options& options) {
    const std::filesystem::path share = platform::share_folder();
    // Made even if a data folder is given, and declared before the records so that it outlives
    // them.
    const tools::ScratchFolder scratch;
    platform::RecordStore records(options.data.empty() ? scratch.path() : std::filesystem::path(options.data));
    platform::PackFolder packs(share / "packs");
    playtest::Session session(app::load_settings(share / "settings.toml", options.settings), records, packs,
                              parse_date(options.date));
    playtest::Player player(session);
    // What a command has flushed is on the disk by the time of its answer.
    player.watcher = [&](const playtest::Command&) { records.drain(); };

    if (options.script.empty()) {
        // Each line is parsed by itself, so a blank line or a comment gets no answer. A failed
        // command is answered and the reading goes on, unlike in a script.
        for (std::string line; std::getline(std::cin, line);)
            for (const playtest::Command& command : playtest::parse_script(line, "input"))
                answer("", [&] { return player.execute(command); });
        return 0;
    }
    // The whole script is parsed before anything runs. If it cannot be read, the error goes to
    // main and there is no JSON answer.
    const std::vector<playtest::Command> commands = playtest::read_script(options.script);
    for (const playtest::Command& command : commands) {
        const bool went_well = answer(command.place + ": ", [&] {
            json result = player.execute(command);
            // The last step is checked within the last command's action, so that an unmet
            // condition turns that answer into a failure. Comparing addresses works because the
            // loop variable refers into the vector.
            if (&command == &commands.back()) player.end_step();
            return result;
        });
        if (!went_well) return 1;
    }
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    CLI::App flags("Plays Latchkey without a window: one command a line, one line of JSON in answer.");
    flags.add_option("--data", options.data, "The folder of the records; a fresh one if not given");
    flags.add_option("--settings", options.settings, "Settings that override the defaults");
    flags.add_option("--date", options.date, "Today, as YYYY-MM-DD");
    flags.add_option("script", options.script, "Commands to run, up to the first failure; standard input if not given");
    // On bad flags or a call for help this macro returns from main by itself, with the parser's
    // own message and status.
    CLI11_PARSE(flags, count, arguments);
    try {
        return play(options);
    } catch (const std::exception& error) {
        // What arrives here went wrong outside a command, such as a bad date or settings that do
        // not load.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
