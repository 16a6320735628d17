#pragma once

namespace quarrow::inline drive {

/// Counts the first `won` steps of the main quest as won, with all their stars, and starts the step after them at
/// once, as the map would. For looking at any part of the campaign without playing up to it. The tablet's alone: it
/// throws on the phone.
void startStepAfter(int won);

/// Counts the gems introduction as given, so that a player put far into the campaign is not held by it.
void skipGemsIntroduction();

}
