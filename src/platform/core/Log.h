#pragma once

#include <functional>
#include <string_view>

namespace quarrow::inline platform {

enum class LogLevel { Debug, Warning, Error };

/// The debug output. Lines go to standard error, the debug ones only with --verbose, unless a sink takes them. Each
/// reaches the stream as one line, its control characters written as escapes.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    static void redirect(Sink sink);

private:
    Sink _sink;
};

}
