/*
 * Watches a probe address, starting a fresh monitor at each network change, and lets every report
 * set the notice.
 */
#include "shell/network_watch.hpp"

namespace shell {

NetworkWatch::~NetworkWatch() {
    // The handler captures this object, so it must be gone before the object is.
    context_.device.network.on_change({});
}

void NetworkWatch::init1() {
    context_.device.network.on_change([this] { onNetworkChange(); });
    monitorConnection();
    context_["netcheck"].set_visible(false);
}

void NetworkWatch::onNetworkChange() {
    context_.log("network change");
    monitorConnection();
}

void NetworkWatch::monitorConnection() {
    // The callback reads monitor_, so it must not run before this assignment is done.
    monitor_ = context_.device.network.monitor(context_.config.probe_address, [this] { announceStatus(); });
}

void NetworkWatch::announceStatus() {
    const bool available = monitor_->available();
    context_.log(std::string("Status change. Current status: ") + (available ? "true" : "false"));
    context_["netcheck"].set_visible(!available);
    if (available) reachable_();
}

} // namespace shell
