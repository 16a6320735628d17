#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The content package, seen through addresses that do not tell where it is installed.
namespace quarrow::inline platform::AppDirectory {

inline constexpr std::string_view PREFIX = "app:/";

/// The address of a file or folder of the package: "app:/items/1.jxr" for "items/1.jxr".
std::string url(std::string_view relativePath);

/// Whether the address has the prefix, or is relative and so counts from the package.
bool owns(std::string_view url);

/// The file behind an address, whose query is ignored. Nothing for an address that is not the package's or that would
/// leave it.
std::optional<std::filesystem::path> resolve(std::string_view url);

}
