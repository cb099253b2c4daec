/*
 * Asks the network two questions: whether a web server responds at an address, and which numeric
 * addresses this device has now. Both block their caller, the first for up to the time limit.
 */
#include "platform/probe.hpp"

#include "platform/owned.hpp"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <array>

namespace platform {

bool answers(const std::string& address, const std::stop_token& stop) {
    constexpr long patience_ms = 8000;
    const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
    const Owned<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
    if (!request || !transfers) return false;
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Asks for the headers alone, since only the status matters.
    curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L); // Does not wait for a name look-up that hangs.
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, patience_ms);
    curl_multi_add_handle(transfers.get(), request.get());

    // A stop from another thread wakes the poll below, and the loop condition then ends the wait.
    // Being declared after transfers, the callback is removed before that handle is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
    int running = 0;
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(transfers.get(), nullptr, 0, patience_ms, nullptr);

    long status = 0;
    // The status stays 0 if no response came. A 404 still counts as an answer.
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // The request is detached by hand because transfers is destroyed before it.
    curl_multi_remove_handle(transfers.get(), request.get());
    return status != 0;
}

std::set<std::string> local_addresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const Owned<ifaddrs, freeifaddrs> list(first);
    std::set<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Entries without an address and interfaces that are not running are left out.
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_RUNNING)) continue;
        // getnameinfo needs the length that fits the family. For families other than IPv4 and IPv6
        // it fails, and the entry is skipped.
        const socklen_t size = entry->ifa_addr->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.insert(text.data());
    }
    return addresses;
}

} // namespace platform
