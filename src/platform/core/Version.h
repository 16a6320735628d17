#pragma once

#include <string_view>

namespace quarrow::inline platform {

/// The program's version, such as "1.0.0".
std::string_view programVersion();

}
