#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whether it is an http or https address with a host, and with no space or control character.
bool is_web_address(std::string_view address);

/// Whether it has the form of an address that may be opened: a web address, or "page:NAME".
bool is_link(std::string_view address);

/// What a browser is given for a link: a web address as it stands, and for "page:NAME" the file address of NAME.html
/// in `pages`. None for anything else, or for a page that is not there.
std::optional<std::string> link_target(std::string_view address, const std::filesystem::path& pages);

} // namespace platform
