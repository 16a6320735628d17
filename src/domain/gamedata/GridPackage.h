#pragma once

#include <string>
#include <string_view>

namespace quarrow::inline domain {

/// "egypt_grid" for "egypt_map_57". An id that is not a map's stays as it is.
inline std::string mapPackageToGridPackage(std::string_view packageId) {
    const std::size_t mark = packageId.find("_map_");
    return std::string(packageId.substr(0, mark)) + (mark == std::string_view::npos ? "" : "_grid");
}

}
