/*
 * Answers reads from a map in memory and carries changes to the database on a background thread. A
 * change updates the map and a second map of unwritten changes under the mutex, then wakes the
 * writer, which takes the whole batch, lets go of the lock while it writes, and puts back what
 * failed. Loading runs before that thread starts, so it needs no lock.
 */
#include "platform/records/record_store.hpp"

#include <nlohmann/json.hpp>

#include <iostream>
#include <utility>

namespace platform {

using nlohmann::json;

void RecordStore::to_standard_error(const std::string& line) {
    std::cerr << "latchkey: " + line + '\n';
}

RecordStore::RecordStore(const std::filesystem::path& folder, Complain complain)
    : database_(folder / "saves.db"), complain_(std::move(complain)) {
    try {
        load();
    } catch (const DatabaseError& error) {
        unread_ = true;
        complain_("cannot read " + database_.file().string() + " (" + error.what() + "); starting afresh");
    }
    request_write();
    writer_ = std::jthread([this](const std::stop_token& stop) { keep_writing(stop); });
}

RecordStore::~RecordStore() {
    // One attempt ends the wait, even a failed one, so a disk that keeps failing does not block
    // shutdown. The thread is the last member declared, so it is stopped and joined before the
    // others go.
    drain();
}

void RecordStore::load() {
    try {
        view_ = database_.read_all();
    } catch (const DatabaseDamaged& damage) {
        set_file_aside(damage);
    }
    std::erase_if(view_, [this](const auto& row) {
        const auto& [key, body] = row;
        if (json::accept(body)) return false;
        complain_("the record " + key.owner + '/' + key.name + " is damaged, and is set aside");
        unwritten_[key] = {.sets_old_aside = true};
        return true;
    });
}

json RecordStore::read(const std::string& owner, const std::string& name) {
    const std::scoped_lock lock(mutex_);
    const auto row = view_.find({owner, name});
    return row == view_.end() ? json() : json::parse(row->second);
}

void RecordStore::flush(const std::string& owner, const std::string& name, const json& body) {
    change({owner, name}, body.dump(-1, ' ', false, json::error_handler_t::replace));
}

void RecordStore::clear(const std::string& owner, const std::string& name) {
    change({owner, name}, std::nullopt);
}

void RecordStore::change(const RecordKey& key, const std::optional<std::string>& body) {
    const std::scoped_lock lock(mutex_);
    const auto old = view_.find(key);
    // Skips what changes nothing: an equal body, or clearing a record that is absent. So `old` is
    // a real row wherever it is erased.
    if (old == view_.end() ? body.has_value() : body != old->second) {
        if (body)
            view_[key] = *body;
        else
            view_.erase(old);
        unwritten_[key].body = body;
        // After a failed load the file may hold a row unknown to the view. The first change to a
        // key keeps that row; later ones would displace what this store wrote itself.
        if (unread_ && touched_.insert(key).second) unwritten_[key].sets_old_aside = true;
    }
    // Asked even if nothing changed, since changes from a failed write may still be waiting.
    request_write();
}

bool RecordStore::drain() {
    std::unique_lock lock(mutex_);
    request_write();
    signal_.wait(lock, [this] { return !wanted_ && !writing_; });
    return unwritten_.empty();
}

void RecordStore::request_write() {
    if (unwritten_.empty()) return;
    wanted_ = true;
    signal_.notify_all();
}

void RecordStore::keep_writing(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (signal_.wait(lock, stop, [this] { return wanted_; })) {
        const RecordChanges changes = std::exchange(unwritten_, {});
        wanted_ = false;
        writing_ = true;
        lock.unlock();
        failing_ = !write(changes);
        lock.lock();
        // A body that was flushed meanwhile is newer, and stands.
        if (failing_)
            for (const auto& [key, failed] : changes)
                unwritten_.try_emplace(key, failed).first->second.sets_old_aside |= failed.sets_old_aside;
        // A failure does not set `wanted_`, so the next attempt waits for a new request instead of
        // looping at once.
        writing_ = false;
        signal_.notify_all();
    }
}

bool RecordStore::write(RecordChanges changes) {
    try {
        try {
            database_.write(changes);
        } catch (const DatabaseDamaged& damage) {
            set_file_aside(damage);
            std::unique_lock lock(mutex_);
            // The new file starts empty, so the whole view goes into it and not just the changed
            // records.
            for (const auto& [key, body] : view_) changes[key].body = body;
            lock.unlock();
            database_.write(changes);
        }
        return true;
    } catch (const DatabaseError& error) {
        if (!failing_) complain_("cannot save to " + database_.file().string() + " (" + error.what() + ')');
        return false;
    }
}

void RecordStore::set_file_aside(const DatabaseDamaged& damage) {
    const std::filesystem::path aside = database_.set_aside();
    complain_(database_.file().string() + " is damaged (" + damage.what() + "), and is set aside as " +
              aside.filename().string());
}

} // namespace platform
