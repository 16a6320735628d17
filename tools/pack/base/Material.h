#pragma once

#include <filesystem>

namespace quarrow::pack {

/// The folder of the third-party material that content/package.json pins (typefaces, illustrations), as the build
/// installed it. It lies in the build tree, so that builds from several trees never share or disturb one copy.
std::filesystem::path materialDirectory();

}
