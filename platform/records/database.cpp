/*
 * Keeps records as rows in one SQLite file, which reading and writing each open anew and close on
 * return. Statements run through one helper, whose result check turns SQLite's codes into two
 * kinds of exception: damage, which calls for moving the file away and starting another, and
 * trouble that may pass. A batch of changes goes into one transaction, so a throw on the way
 * leaves the rows as they were.
 */
#include "platform/records/database.hpp"

#include "platform/owned.hpp"

#include <sqlite3.h>

#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int patience_ms = 3000; // For another copy of the game to finish its write.

using Row = std::vector<std::string>;

/// An open database. Closing it rolls back what was not committed.
class Connection {
public:
    Connection(const fs::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        // SQLite can hand back a handle even when opening fails. Owning it before the check lets
        // the message be read from it and the throw close it.
        handle_.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, patience_ms);
    }

    std::vector<Row> run(const char* sql, const Row& values = {}) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
        // Places count from 1. SQLITE_STATIC means that SQLite reads the strings where they lie,
        // so `values` must outlive the statement, as a temporary in the caller's expression does.
        for (int place = 1; const std::string& value : values)
            check(sqlite3_bind_text64(statement, place++, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
        std::vector<Row> rows;
        while (check(sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
                row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
            }
        }
        return rows;
    }

private:
    int check(int result) const {
        switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_ERROR: // The statements are fixed, so it is the tables that are wrong.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw DatabaseDamaged(sqlite3_errmsg(handle_.get()));
        default: throw DatabaseError(sqlite3_errmsg(handle_.get()));
        }
    }

    Owned<sqlite3, sqlite3_close> handle_;
};

} // namespace

RecordBodies Database::read_all() const {
    if (std::error_code error; fs::status(file_, error).type() == fs::file_type::not_found) return {};
    // Opened for writing where that is allowed, since a write that was cut off must be rolled back first.
    Connection connection(file_, SQLITE_OPEN_READWRITE);
    if (connection.run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}})
        throw DatabaseDamaged("it fails its integrity check");
    // A file without tables, such as one of zero bytes, is sound but holds no records. Selecting
    // from a missing table would give SQLITE_ERROR and count as damage.
    if (connection.run("SELECT name FROM sqlite_master").empty()) return {};
    RecordBodies bodies;
    for (const Row& row : connection.run("SELECT owner, name, body FROM records")) bodies[{row[0], row[1]}] = row[2];
    return bodies;
}

void Database::write(const RecordChanges& changes) const {
    std::error_code shows_on_opening;
    fs::create_directories(file_.parent_path(), shows_on_opening);
    Connection connection(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Takes the write lock at once, so that waiting for another writer happens here and not
    // halfway through.
    connection.run("BEGIN IMMEDIATE");
    connection.run("CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, body TEXT, PRIMARY KEY (owner, name))");
    connection.run("CREATE TABLE IF NOT EXISTS set_aside (owner TEXT, name TEXT, body TEXT)");
    for (const auto& [key, change] : changes) {
        // The copy must come before the row is replaced or deleted below.
        if (change.sets_old_aside)
            connection.run("INSERT INTO set_aside SELECT owner, name, body FROM records WHERE owner = ? AND name = ?",
                           {key.owner, key.name});
        if (change.body)
            connection.run("REPLACE INTO records VALUES (?, ?, ?)", {key.owner, key.name, *change.body});
        else
            connection.run("DELETE FROM records WHERE owner = ? AND name = ?", {key.owner, key.name});
    }
    connection.run("COMMIT");
}

fs::path Database::set_aside() const {
    std::error_code error;
    fs::path aside;
    // Renaming could replace a file of the same name, so the first free number is taken: with
    // `.damaged-1` there, the result ends in `.damaged-2`.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = file_.string() + ".damaged-" + std::to_string(number);
    fs::rename(file_, aside, error);
    if (error) throw DatabaseError("it is damaged and cannot be moved: " + error.message());
    return aside;
}

} // namespace platform
