#pragma once

// What the game needs of a device. `platform/` has the real ones, and playtest has headless twins.

#include "runtime/drawing.hpp"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>

namespace runtime {

enum class Repeat { once, loop };

/// One playing of a sound. A channel is never used again, and `none` never plays.
enum class Channel : std::uint64_t { none };

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual Channel play(std::string_view sound, Repeat repeat) = 0;
    virtual bool playing(Channel channel) const = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stop_all() = 0;
};

/// Persistent records, each a JSON body under its owner (the shell or a package) and its name.
class Records {
public:
    virtual ~Records() = default;
    /// The body last flushed, or null.
    virtual nlohmann::json read(const std::string& owner, const std::string& name) = 0;
    /// Replaces the whole body, atomically and without waiting for the disk.
    virtual void flush(const std::string& owner, const std::string& name, const nlohmann::json& body) = 0;
    virtual void clear(const std::string& owner, const std::string& name) = 0;
};

class Packs {
public:
    virtual ~Packs() = default;
    /// Throws PackError.
    virtual std::shared_ptr<const Drawing> load(const std::string& name) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Opens an http or https address, or a bundled page given as "page:door1". Says whether that worked.
    virtual bool open(const std::string& address) = 0;
};

/// Watches one address for as long as it exists.
class Monitor {
public:
    virtual ~Monitor() = default;
    virtual bool available() const = 0;
};

/// Reports arrive between frames, never from inside these calls.
class Network {
public:
    virtual ~Network() = default;
    /// `report` hears of the first result and of every change. An empty address is always reachable.
    virtual std::unique_ptr<Monitor> monitor(const std::string& address, std::function<void()> report) = 0;
    /// Sets the one listener for the device joining or leaving a network.
    virtual void on_change(std::function<void()> listener) = 0;
};

class System {
public:
    virtual ~System() = default;
    /// Writes a line to the debug log.
    virtual void log(std::string_view line) = 0;
    virtual std::chrono::year_month_day today() const = 0;
    virtual void quit() = 0;
};

struct Device {
    Speaker& speaker;
    Records& records;
    Packs& packs;
    Browser& browser;
    Network& network;
    System& system;
};

} // namespace runtime
