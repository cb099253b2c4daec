#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that sleep until there are jobs to share out.
class Workers {
public:
    Workers();

    /// Runs `job(0)` to `job(count - 1)`, some of them on the calling thread, and returns when all are done.
    void share(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void take_jobs(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any offered_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t taken_ = 0;
    std::size_t done_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace platform
