#pragma once

#include "lumo/errors/Error.h"

namespace quarrow::inline lumo {

struct WarningFlags {
    /// The error manager is the last handler to see the warning.
    bool noThrow = false;
    /// The log line leaves out where the warning was raised.
    bool noStack = false;
};

/// A problem that is logged and never shown. Raised by warning().
class Warning : public Error {
public:
    Warning(std::string message, WarningFlags flags, std::source_location origin)
        : Error(std::move(message), 0, origin), _flags(flags) {}

    std::string name() const override { return "WARNING"; }
    bool noThrow() const { return _flags.noThrow; }
    bool noStack() const { return _flags.noStack; }

private:
    WarningFlags _flags;
};

/// Reports a non-fatal problem to the uncaught-error handlers and returns: the caller goes on with its fallback.
Warning warning(std::string message, WarningFlags flags = {},
                std::source_location origin = std::source_location::current());

}
