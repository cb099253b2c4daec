/*
 * Shares numbered jobs between the caller and sleeping threads. One mutex guards the counters and
 * is let go while a job runs; `share` waits until the finished jobs equal the count, so the job it
 * borrows outlives its use.
 */
#include "platform/render/workers.hpp"

#include <algorithm>

namespace platform {

Workers::Workers() {
    // The caller works too, so four cores start three threads; one core, or an unknown number (0),
    // starts none.
    const unsigned others = std::clamp(std::thread::hardware_concurrency(), 1U, 8U) - 1;
    while (threads_.size() < others) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            while (offered_.wait(lock, stop, [this] { return taken_ < count_; })) take_jobs(lock);
        });
    }
}

void Workers::share(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    taken_ = done_ = 0;
    if (count > 1) offered_.notify_all();
    take_jobs(lock);
    finished_.wait(lock, [this] { return done_ == count_; });
}

void Workers::take_jobs(std::unique_lock<std::mutex>& lock) {
    while (taken_ < count_) {
        const std::size_t index = taken_++;
        lock.unlock();
        (*job_)(index);
        lock.lock();
        if (++done_ == count_) finished_.notify_one();
    }
}

} // namespace platform
