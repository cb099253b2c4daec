#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

struct RecordKey {
    std::string owner;
    std::string name;

    auto operator<=>(const RecordKey&) const = default;
};

struct RecordChange {
    std::optional<std::string> body; ///< None removes the row.
    bool sets_old_aside = false;     ///< Whether the row that it displaces is kept, in the table `set_aside`.
};

using RecordBodies = std::map<RecordKey, std::string>;
using RecordChanges = std::map<RecordKey, RecordChange>;

/// The database cannot be used just now: the disk is full, say, or read-only.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is not a sound database of records, and trying again will not help.
struct DatabaseDamaged : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// The SQLite file behind the records. Every call waits for the disk, and opens the file afresh: no lock is held
/// against another copy of the game, and a file that was mended or replaced meanwhile simply works.
class Database {
public:
    explicit Database(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    RecordBodies read_all() const;
    /// Makes all of the changes or none.
    void write(const RecordChanges& changes) const;
    /// Moves the file to a name that is not yet taken, and returns that.
    std::filesystem::path set_aside() const;

private:
    std::filesystem::path file_;
};

} // namespace platform
