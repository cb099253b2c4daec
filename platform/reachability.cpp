/*
 * Probes addresses on a background thread and reports changes on the thread that calls deliver.
 * monitor adds a Watch, the prober stores each result in found, and deliver compares that with
 * reported before it runs the callback. The mutex guards the list and has_new_watch_, while found
 * and network_changed_ are atomic and cross between the threads without it.
 */
#include "platform/reachability.hpp"

#include "platform/probe.hpp"

#include <utility>

namespace platform {

/// One monitored address. The prober reads `address` and writes `found`, and touches nothing else.
struct Reachability::Watch {
    enum class Status { unknown, reachable, unreachable };

    const std::string address;
    std::function<void()> report; ///< Empty once its monitor is gone.
    // An empty address counts as reachable from the start and is never probed.
    std::atomic<Status> found = address.empty() ? Status::reachable : Status::unknown;
    Status reported = Status::unknown;
};

class Reachability::WatchingMonitor : public runtime::Monitor {
public:
    explicit WatchingMonitor(std::shared_ptr<Watch> watch) : watch_(std::move(watch)) {}
    // Only the callback is dropped here. The next deliver takes the Watch off the list, and shared
    // ownership keeps it alive for a prober still using it.
    ~WatchingMonitor() override { watch_->report = {}; }

    // An address not yet probed counts as available. Reading reported, not found, keeps this
    // answer in step with the callbacks.
    bool available() const override { return watch_->reported != Watch::Status::unreachable; }

private:
    std::shared_ptr<Watch> watch_;
};

std::unique_ptr<runtime::Monitor> Reachability::monitor(const std::string& address, std::function<void()> report) {
    const std::scoped_lock lock(mutex_);
    watches_.push_back(std::make_shared<Watch>(address, std::move(report)));
    // The flag is needed besides the signal, which would be lost on a prober busy with a round.
    has_new_watch_ = true;
    signal_.notify_all();
    return std::make_unique<WatchingMonitor>(watches_.back());
}

void Reachability::deliver() {
    // The flag is cleared before the callback runs, so a change noticed meanwhile is kept for the
    // next call.
    if (network_changed_.exchange(false) && on_change_) std::function{on_change_}();
    // Works on a copy of the list, so a callback may add a monitor without upsetting the loop or
    // meeting a held lock.
    for (const auto& watch : watches()) {
        if (!watch->report) {
            const std::scoped_lock lock(mutex_);
            std::erase(watches_, watch);
            continue;
        }
        if (!watch->address.empty() && !prober_.joinable())
            prober_ = std::jthread([this](const std::stop_token& stop) { keep_probing(stop); });
        // Runs a copy, since a report may destroy its own monitor.
        if (const Watch::Status found = watch->found; std::exchange(watch->reported, found) != found)
            std::function{watch->report}();
    }
}

std::vector<std::shared_ptr<Reachability::Watch>> Reachability::watches() {
    const std::scoped_lock lock(mutex_);
    return watches_;
}

void Reachability::keep_probing(const std::stop_token& stop) {
    std::set<std::string> networks = local_addresses();
    while (!stop.stop_requested()) {
        for (const auto& watch : watches())
            if (!watch->address.empty())
                watch->found = answers(watch->address, stop) ? Watch::Status::reachable : Watch::Status::unreachable;
        std::unique_lock lock(mutex_);
        // Ends at a stop, a new watch or the interval, whichever comes first. The flag is cleared
        // under the lock, so a watch added later starts another round.
        signal_.wait_for(lock, stop, interval_, [this] { return std::exchange(has_new_watch_, false); });
        lock.unlock();
        if (const auto before = std::exchange(networks, local_addresses()); before != networks) network_changed_ = true;
    }
}

} // namespace platform
