/*
 * Decides which addresses count as links and turns them into what a browser can open. Web
 * addresses pass through unchanged, while a page name is checked, looked up in the pages folder
 * and written as a file address.
 */
#include "platform/links.hpp"

#include "platform/files.hpp"

#include <algorithm>

namespace platform {
namespace {

// A bare prefix gives an empty view, not nullopt, so callers must check for emptiness themselves.
std::optional<std::string_view> after(std::string_view prefix, std::string_view address) {
    return address.starts_with(prefix) ? std::optional{address.substr(prefix.size())} : std::nullopt;
}

std::optional<std::string_view> page_name(std::string_view address) {
    const auto name = after("page:", address);
    return name && is_plain_name(*name) ? name : std::nullopt;
}

// Bytes other than plain characters, '/' and '.' are percent-encoded: a space is 32, and 32 / 16 =
// 2 with remainder 0, so it becomes %20. The cast to unsigned matters for bytes of 128 and up,
// which could otherwise give a negative index.
std::string file_address(const std::filesystem::path& file) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '.' || is_plain_name({&c, 1}))
            address += c;
        else
            address += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return address;
}

} // namespace

bool is_web_address(std::string_view address) {
    const std::string_view rest = after("http://", address).value_or(after("https://", address).value_or(""));
    return !rest.empty() && rest.find_first_of("/?#") != 0 &&
           std::ranges::all_of(rest, [](char c) { return c > ' ' && c <= '~'; });
}

bool is_link(std::string_view address) {
    return is_web_address(address) || page_name(address);
}

std::optional<std::string> link_target(std::string_view address, const std::filesystem::path& pages) {
    if (is_web_address(address)) return std::string(address);
    const auto name = page_name(address);
    if (!name) return std::nullopt;
    const std::filesystem::path file = pages / (std::string(*name) + ".html");
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? std::optional{file_address(file)} : std::nullopt;
}

} // namespace platform
