/*
 * Parses, mixes and prints colours. Channels stay fractional through a chain of changes, and only
 * text rounds them and forces them into range.
 */
#include "pack/draw/Color.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace quarrow::pack {

Color Color::parse(std::string_view text) {
    const bool wellFormed = (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour like #RRGGBB", text));
    }
    // Integer division gives 1 for "#RGB" and 2 for "#RRGGBB".
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t index) {
        // A single digit stands for itself doubled, hence 17: "8" becomes 136, which is 0x88.
        return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) * (digits == 1 ? 17. : 1.);
    };
    return {channel(0), channel(1), channel(2)};
}

std::string Color::text() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0., 255.)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(red), byte(green), byte(blue));
}

Color Color::mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount)};
}

Color Color::grey() const {
    const double luma = 0.299 * red + 0.587 * green + 0.114 * blue;
    return {luma, luma, luma};
}

Color Color::lighter(double amount) const {
    return mixed({255, 255, 240}, amount);
}

Color Color::darker(double amount) const {
    // At least 1, so that black does not divide by zero.
    const double peak = std::max({red, green, blue, 1.});
    const auto shade = [&](double channel, double loss) {
        // Channels below the peak lose extra, which deepens the hue. For (200, 100, 100) and
        // amount 0.5, red falls to 110 but green to 100 * 0.5 * 0.825 = 41.25.
        return channel * (1 - amount * loss) * std::lerp(1, channel / peak, amount * 0.7);
    };
    return {shade(red, 0.9), shade(green, 1), shade(blue, 0.92)};
}

}
