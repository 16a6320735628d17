#pragma once

#include <string>
#include <string_view>

namespace quarrow::pack {

/// An opaque colour, with channels from 0 to 255.
struct Color {
    /// From "#RGB" or "#RRGGBB". Throws for anything else.
    static Color parse(std::string_view text);

    std::string text() const;
    Color mixed(const Color& other, double amount) const;
    Color grey() const;
    /// Towards a warm white, as in sunlight.
    Color lighter(double amount) const;
    /// Darker and richer, and a little cooler, as in shade. Mixing with black would look dirty.
    Color darker(double amount) const;

    double red = 0;
    double green = 0;
    double blue = 0;
};

}
