/*
 * Reads a pack file whole and decodes it, reporting bad names, unreadable files and decoding
 * errors alike as a PackError.
 */
#include "platform/pack_folder.hpp"

#include "platform/files.hpp"
#include "runtime/pack.hpp"

#include <malloc.h>

namespace platform {

std::shared_ptr<const runtime::Drawing> PackFolder::load(const std::string& name) {
    // Checked before the path is built, so a name such as "../x" never reaches the file system.
    if (!is_plain_name(name)) throw runtime::PackError('"' + name + "\" is not the name of a pack");
    const std::filesystem::path file = folder_ / (name + ".pack");
    auto bytes = read_file(file);
    if (!bytes) throw runtime::PackError(file.string() + ": the pack cannot be read");
    try {
        auto pack = runtime::decode_pack(*bytes);
        // The raw bytes must go before the trim, or their memory could not be handed back to the
        // system.
        bytes.reset();
        malloc_trim(0); // Reading a pack takes several times the memory that keeping it does.
        return pack;
    } catch (const runtime::PackError& error) {
        throw runtime::PackError(file.string() + ": " + error.what());
    }
}

} // namespace platform
