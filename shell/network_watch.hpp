#pragma once

#include "shell/context.hpp"

namespace shell {

/// Keeps the network notice `netcheck` showing for as long as the probe address cannot be reached.
class NetworkWatch {
public:
    /// `reachable` hears of every report that finds the network there.
    NetworkWatch(Context& context, runtime::Action reachable) : context_(context), reachable_(std::move(reachable)) {}
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;
    ~NetworkWatch();

    /// Starts the watch, with the notice hidden.
    void init1();
    bool notice_showing() const { return context_["netcheck"].visible(); }

private:
    void onNetworkChange();
    void monitorConnection();
    void announceStatus();

    Context& context_;
    runtime::Action reachable_;
    std::unique_ptr<runtime::Monitor> monitor_;
};

} // namespace shell
