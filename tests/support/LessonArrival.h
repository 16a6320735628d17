#pragma once

#include "drive/Driver.h"

#include <vector>

namespace quarrow::inline tests {

/// Tapping a grid while its first lesson comes in: until then the grid is to take no touch.
namespace lessonArrival {

constexpr double TAP_EVERY_MS = 48;
/// The longest that a lesson takes to come in.
constexpr double WAIT_MS = 5000;

/// The tutorial runs a lesson, and its dialog stands at its full size.
bool hasComeIn();

/// Presses and releases each of the cells every TAP_EVERY_MS until the lesson has come in or WAIT_MS have passed, and
/// fails the test, saying when, as soon as a tap has changed the grid. Returns the rounds of taps.
int tapUntilItHasComeIn(Driver& game, const std::vector<Point>& cells);

}

}
