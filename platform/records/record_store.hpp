#pragma once

#include "platform/records/database.hpp"
#include "runtime/device.hpp"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace platform {

/// The records in `saves.db`. The game reads and changes a view in memory, and a thread of the store's own brings the
/// file up to date, so no frame waits for the disk. No trouble with the file stops play: what is damaged is set aside,
/// and what cannot be written is tried again at the next flush.
class RecordStore : public runtime::Records {
public:
    /// Hears of trouble, one line at a time and on any thread.
    using Complain = std::function<void(const std::string&)>;

    static void to_standard_error(const std::string& line);

    explicit RecordStore(const std::filesystem::path& folder, Complain complain = to_standard_error);
    ~RecordStore() override;

    nlohmann::json read(const std::string& owner, const std::string& name) override;
    void flush(const std::string& owner, const std::string& name, const nlohmann::json& body) override;
    void clear(const std::string& owner, const std::string& name) override;

    /// Waits until all that was flushed is on the disk, or has failed to get there. Says which.
    bool drain();

private:
    void load();
    void change(const RecordKey& key, const std::optional<std::string>& body);
    void request_write();
    void keep_writing(const std::stop_token& stop);
    bool write(RecordChanges changes);
    void set_file_aside(const DatabaseDamaged& damage);

    Database database_;
    Complain complain_;
    bool unread_ = false;  ///< The file could not be read, so it may hold progress that the view lacks.
    bool failing_ = false; ///< The last write failed, and that has been said.

    std::mutex mutex_;
    std::condition_variable_any signal_;
    RecordBodies view_;
    std::set<RecordKey> touched_;
    RecordChanges unwritten_;
    bool wanted_ = false;
    bool writing_ = false;
    std::jthread writer_;
};

} // namespace platform
