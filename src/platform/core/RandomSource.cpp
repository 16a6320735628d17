/*
 * Draws repeatable numbers from one 64-bit state, which each call to next() advances, so equal
 * seeds give equal sequences.
 */
#include "platform/core/RandomSource.h"

#include "platform/core/Runtime.h"

#include <random>

namespace quarrow::inline platform {

RandomSource& RandomSource::instance() {
    return Runtime::get<RandomSource>();
}

RandomSource::RandomSource() {
    std::random_device device;
    _state = std::uniform_int_distribution<std::uint64_t>()(device);
}

// SplitMix64: small, and the same on every standard library.
double RandomSource::next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // The top 53 bits fill a double exactly; the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

}
