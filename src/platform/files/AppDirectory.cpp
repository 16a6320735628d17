/*
 * Translates between package addresses and paths on disk. resolve() first asks owns() whether the
 * address belongs here, then strips prefix and query, and normalizes the rest before joining it to
 * the package folder.
 */
#include "platform/files/AppDirectory.h"

#include "platform/core/LaunchOptions.h"

namespace quarrow::inline platform::AppDirectory {
namespace {

bool hasScheme(std::string_view url) {
    // A colon counts only before any slash, question mark or hash: "items/a:b" has no scheme.
    const std::size_t end = url.find_first_of(":/?#");
    return end != std::string_view::npos && url[end] == ':';
}

}

std::string url(std::string_view relativePath) {
    return std::string(PREFIX).append(relativePath);
}

bool owns(std::string_view url) {
    return url.starts_with(PREFIX) || !hasScheme(url);
}

std::optional<std::filesystem::path> resolve(std::string_view url) {
    if (!owns(url) || url.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    url.remove_prefix(url.starts_with(PREFIX) ? PREFIX.size() : 0);
    // Leading slashes go, since joining an absolute path would replace the package folder.
    // "app:/a/../../b" becomes "../b" and is refused below.
    const auto inside =
        std::filesystem::path(url.substr(0, url.find_first_of("?#"))).relative_path().lexically_normal();
    if (!inside.empty() && *inside.begin() == "..") {
        return std::nullopt;
    }
    // Without a package nothing may be found, least of all in the working directory.
    const std::filesystem::path& package = LaunchOptions::current().packageDir;
    return package.empty() ? package : package / inside;
}

}
