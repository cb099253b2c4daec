#pragma once

#include "runtime/device.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// Probes the monitored addresses, and watches the device's networks, on a thread of its own. That thread starts with
/// the first address that is not empty: until then no socket is opened and no change of network is noticed.
class Reachability : public runtime::Network {
public:
    explicit Reachability(std::chrono::milliseconds interval = std::chrono::seconds(5)) : interval_(interval) {}

    std::unique_ptr<runtime::Monitor> monitor(const std::string& address, std::function<void()> report) override;
    void on_change(std::function<void()> listener) override { on_change_ = std::move(listener); }

    /// Makes the reports that are due. To be called between frames; it never waits.
    void deliver();

private:
    struct Watch;
    class WatchingMonitor;

    std::vector<std::shared_ptr<Watch>> watches();
    void keep_probing(const std::stop_token& stop);

    std::chrono::milliseconds interval_;
    std::function<void()> on_change_;
    std::atomic<bool> network_changed_ = false;

    std::mutex mutex_;
    std::condition_variable_any signal_;
    std::vector<std::shared_ptr<Watch>> watches_;
    bool has_new_watch_ = false;
    std::jthread prober_;
};

} // namespace platform
