#pragma once

#include <bit>
#include <cstdint>

namespace quarrow::inline platform {

/// A quick running hash, by which the renderer tells that a drawing is the same as last time.
class Fingerprint {
public:
    Fingerprint& add(std::uint64_t word) {
        _value = (_value ^ word) * MULTIPLIER;
        _value ^= _value >> 32;
        return *this;
    }

    Fingerprint& add(std::uint32_t high, std::uint32_t low) { return add(std::uint64_t{high} << 32 | low); }
    Fingerprint& add(int high, int low) { return add(std::uint32_t(high), std::uint32_t(low)); }
    Fingerprint& add(double number) { return add(std::bit_cast<std::uint64_t>(number)); }

    Fingerprint& add(float high, float low) {
        return add(std::bit_cast<std::uint32_t>(high), std::bit_cast<std::uint32_t>(low));
    }

    std::uint64_t value() const { return _value; }

private:
    static constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;

    std::uint64_t _value = MULTIPLIER;
};

}
