#pragma once

#include "runtime/device.hpp"

#include <filesystem>

namespace platform {

/// Opens links in the user's own browser.
class DesktopBrowser : public runtime::Browser {
public:
    explicit DesktopBrowser(std::filesystem::path pages) : pages_(std::move(pages)) {}

    bool open(const std::string& address) override;

private:
    std::filesystem::path pages_;
};

enum class DebugLog { dropped, shown };

/// The local calendar, a debug log on standard error that any thread may write to, and quitting through the main loop.
class DesktopSystem : public runtime::System {
public:
    explicit DesktopSystem(DebugLog debug_log) : debug_log_(debug_log) {}

    void log(std::string_view line) override;
    std::chrono::year_month_day today() const override;
    void quit() override;

private:
    DebugLog debug_log_;
};

} // namespace platform
