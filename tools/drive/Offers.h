#pragma once

#include <string_view>

namespace quarrow::inline drive {

class Driver;

/// The booster that the "booster" offer sells.
constexpr int OFFERED_BOOSTER = 16;

/// Shows a popup that sells something, as the game's own routes bring it: "starter" (the starter pack), "noads" (the
/// removal of ads), "oncechance" (the offer of the period), "lives" (the lives popup), "booster" (the popup that sells
/// a booster) or "page" (the first locked bonus page of the first bonus box), once the game would offer it: one that it
/// would not offer now is a DriveError that says why. The lives and the booster popups offer
/// the starter gems in place of their price to a player who is short of gems. Throws DriveError for another name.
void showOffer(Driver& driver, std::string_view offer);

/// Sets the gem balance, as gems won meanwhile would, and writes it.
void setGems(int gems);

}
