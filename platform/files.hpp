#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the packs, fonts, sounds, pages and default settings are: `share/latchkey` beside the executable in a build,
/// or one folder up from it once installed. Throws if there is neither.
std::filesystem::path share_folder();

/// The user's own folder for the game's records. It may not exist yet.
std::filesystem::path data_folder();

/// Whether a name is only letters, digits, '_' and '-', and so cannot lead out of the folder that it is looked up in.
bool is_plain_name(std::string_view name);

/// All of a regular file, if it can be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

} // namespace platform
