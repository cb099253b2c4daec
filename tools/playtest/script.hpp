#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// One line of a script.
struct Command {
    std::string place; ///< Its file and line, for messages.
    std::vector<std::string> words;

    bool is_step() const { return words.front() == "step"; }
    /// The words from the given one on, as they would be typed.
    std::string text(std::size_t from = 0) const;
};

/// Leaves out comments and empty lines.
std::vector<Command> parse_script(const std::string& text, const std::string& name = "script");
std::vector<Command> read_script(const std::filesystem::path& file);

} // namespace playtest
