#include "platform/core/Log.h"

#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace quarrow::inline platform {

void Log::write(LogLevel level, std::string_view line) {
    const Log* log = Runtime::find<Log>();
    const LaunchOptions* options = Runtime::find<LaunchOptions>();
    if (log && log->_sink) {
        log->_sink(level, line);
    } else if (level != LogLevel::Debug || (options && options->verbose)) {
        // Names from outside (files, folders, keys) may hold control characters: the terminal shows them, never obeys
        // them, and a line stays one line, whatever it names.
        std::fputs(fmt::format("{}\n", escapedControls(line)).c_str(), stderr);
    }
}

void Log::redirect(Sink sink) {
    Runtime::get<Log>()._sink = std::move(sink);
}

}
