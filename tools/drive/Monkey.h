#pragma once

namespace quarrow::inline drive {

class Driver;

/// That many random taps, drags, keys, waits and device events, from a seeded draw.
void monkey(Driver& driver, int inputs, unsigned seed);

}
