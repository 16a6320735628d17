#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace quarrow::inline lumo {

/// The general error. Thrown by value; what nobody catches reaches the error manager through the main loop.
class Error : public std::exception {
public:
    /// The id of the error raised when the graphics card cannot provide a buffer.
    static constexpr int GPU_BUFFER_ERROR_ID = 3672;

    explicit Error(std::string message, int errorID = 0, std::source_location origin = std::source_location::current());

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const { return _message; }
    int errorID() const { return _errorID; }
    virtual std::string name() const { return "Error"; }

    /// The name and the message.
    std::string toString() const;
    /// The text form, then the place where the error was made.
    std::string stackTrace() const;

private:
    std::string _message;
    int _errorID;
    std::source_location _origin;
};

/// A call that the state of the object does not allow.
class IllegalOperationError : public Error {
public:
    explicit IllegalOperationError(std::string message, std::source_location origin = std::source_location::current())
        : Error(std::move(message), 0, origin) {}
};

/// The base of the record that stands for an unreadable server response, by which the error manager recognises it.
struct ParseFailure {};

}
