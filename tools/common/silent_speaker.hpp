#pragma once

#include "runtime/device.hpp"

#include <set>
#include <utility>

namespace tools {

/// Plays nothing, and remembers what it was asked to. An effect is over at once; a loop lasts until it is stopped.
class SilentSpeaker : public runtime::Speaker {
public:
    runtime::Channel play(std::string_view sound, runtime::Repeat repeat) override {
        played_.emplace_back(sound);
        const runtime::Channel channel{++started_};
        if (repeat == runtime::Repeat::loop) loops_.insert(channel);
        return channel;
    }
    bool playing(runtime::Channel channel) const override { return loops_.contains(channel); }
    void stop(runtime::Channel channel) override { loops_.erase(channel); }
    void stop_all() override { loops_.clear(); }

    /// The sounds started since the last call.
    std::vector<std::string> take_played() { return std::exchange(played_, {}); }
    std::size_t loops() const { return loops_.size(); }

private:
    std::vector<std::string> played_;
    std::set<runtime::Channel> loops_;
    std::uint64_t started_ = 0;
};

} // namespace tools
