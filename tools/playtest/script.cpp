/*
 * Cuts text into commands, one a line, and marks each with its source and line number; files and
 * typed lines share one parser.
 */
#include "tools/playtest/script.hpp"

#include "platform/files.hpp"

#include <sstream>

namespace playtest {

std::string Command::text(std::size_t from) const {
    std::string line;
    // Words are joined by single spaces, whatever stood between them. A start past the end gives
    // an empty text.
    for (std::size_t index = from; index < words.size(); ++index) line += (index > from ? " " : "") + words[index];
    return line;
}

std::vector<Command> parse_script(const std::string& text, const std::string& name) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Lines that are dropped count too, so the number matches what an editor shows.
        Command command{name + ':' + std::to_string(++number), {}};
        std::istringstream words(line);
        for (std::string word; words >> word && !word.starts_with('#');) command.words.push_back(word);
        // Others read words.front() without a test, so a command must have at least one word.
        if (!command.words.empty()) commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<Command> read_script(const std::filesystem::path& file) {
    const auto text = platform::read_file(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return parse_script(*text, file.string());
}

} // namespace playtest
