/*
 * Finds the game's folders and reads whole files, giving an empty optional where a file cannot be
 * read.
 */
#include "platform/files.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

fs::path share_folder() {
    // The link leads to the real executable, whatever the working directory. For
    // /opt/game/bin/run, the folders tried are /opt/game/bin/share/latchkey and then
    // /opt/game/share/latchkey.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& prefix : {beside, beside.parent_path()})
        if (fs::path share = prefix / "share/latchkey"; fs::is_directory(share)) return share;
    throw std::runtime_error("the game's files are missing: there is no share/latchkey in or above " + beside.string());
}

fs::path data_folder() {
    // A relative XDG_DATA_HOME is passed over, as it would depend on the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "latchkey";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/latchkey";
}

bool is_plain_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A short read fails the stream, so a file that shrank after it was measured gives nothing
    // instead of a tail of zeros. An empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

} // namespace platform
