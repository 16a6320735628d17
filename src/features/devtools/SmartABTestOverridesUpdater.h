#pragma once

namespace quarrow::inline features {

/// Keeps the A/B letters chosen in the console under "ab_overrides" of the local store "localSettings".
namespace SmartABTestOverridesUpdater {

inline constexpr const char* AB_OVERRIDE_DATA = "ab_overrides";

/// Gives each stored test its stored letter; unknown tests are skipped.
void load();
/// Stores the current letter of every test of the layout.
void save();
/// Gives every test its assigned letter back, and stores those.
void reset();

}

}
