#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace quarrow::pack {

/// A line of a source file.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string text() const { return (file ? *file : "?") + ":" + std::to_string(line); }
};

/// A fault in the content's sources, worded as a compiler would: "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& reason) : runtime_error(where.text() + ": " + reason) {}

    /// The same fault with one more line, saying how the faulty place was reached.
    SourceError(const SourceError& fault, const Location& where, const std::string& note)
        : runtime_error(std::string(fault.what()) + "\n" + where.text() + ": " + note) {}
};

/// Runs `work`, and blames `where` for any failure that does not know its own place.
template <class Work>
auto blaming(const Location& where, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& failure) {
        throw SourceError(where, failure.what());
    }
}

}
