#pragma once

#include "platform/core/LaunchOptions.h"

#include <functional>

namespace quarrow::inline platform {

/// Runs an application in a window on the real clock, until it ends, and returns its exit status. When it cannot start
/// (no package, no graphics context, the data folder in use) it says why in one line and returns 1.
int runInWindow(const LaunchOptions& options, const std::function<void()>& launch);

}
