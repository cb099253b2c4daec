/*
 * Connects the game to the desktop: links go through link_target to the user's browser, log lines
 * to standard error, and a quit request into SDL's event queue.
 */
#include "platform/desktop.hpp"

#include "platform/links.hpp"

#include <SDL.h>
#include <unistd.h>

#include <ctime>
#include <iostream>
#include <sstream>

namespace platform {
namespace {

/// SDL hands links to xdg-open, and reports success even where that is not installed.
bool has_link_opener() {
    const char* path = SDL_getenv("PATH");
    std::istringstream folders(path ? path : "/bin:/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace

bool DesktopBrowser::open(const std::string& address) {
    const auto target = link_target(address, pages_);
    return target && has_link_opener() && SDL_OpenURL(target->c_str()) == 0;
}

void DesktopSystem::log(std::string_view line) {
    // Joined into one string so that the text and its newline go out in one insertion, and another
    // thread's line cannot come between them.
    if (debug_log_ == DebugLog::shown) std::cerr << std::string(line) + '\n';
}

std::chrono::year_month_day DesktopSystem::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 125 and 0 mean January 2025.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

void DesktopSystem::quit() {
    // This only queues the event; the program runs on until its loop reads it.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

} // namespace platform
