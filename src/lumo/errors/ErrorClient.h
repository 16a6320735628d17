#pragma once

#include <string_view>

namespace quarrow::inline lumo {

/// Where the error manager's reports go: one line each to the log. Nothing is sent anywhere.
namespace ErrorClient {

void logError(std::string_view message, bool isWarning = false);

}

/// The start-up guard's client, which writes the same lines.
namespace MiniErrorClient = ErrorClient;

}
