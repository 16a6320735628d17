#pragma once

#include <stdexcept>

namespace quarrow::inline platform {

/// The window or its graphics context cannot be had. The message is one line, fit to show to the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No display can be reached at all.
class NoDisplay : public GraphicsError {
public:
    using GraphicsError::GraphicsError;
};

}
