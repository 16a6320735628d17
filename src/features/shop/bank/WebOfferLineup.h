#pragma once

#include "domain/store/MobileBuyableItemInfo.h"

#include <map>
#include <string>
#include <vector>

namespace quarrow::inline domain {
class StaticGameData;
}

namespace quarrow::inline features {

/// The web layout's choice of gem packs for the bank, by the player's payer profile.
namespace WebOfferLineup {

/// The most rows the bank shows, the special row included.
inline constexpr std::size_t MAX_ROWS = 5;
/// The gems bought that make a payer a whale, a mega whale and an ultra whale: profiles 2, 3 and 4.
inline constexpr int WHALE_LIMIT = 500;
inline constexpr int MEGA_WHALE_LIMIT = 1500;
inline constexpr int ULTRA_WHALE_LIMIT = 10000;

/// The line-ups of the game data, by gem pack id.
struct Tables {
    /// By line-up code, such as "bu" or "ims".
    std::map<std::string, std::vector<int>, std::less<>> altered;
    /// "pp.default_pp_offers" and "pp.default_item_pp_offers".
    std::vector<int> basic;
    std::vector<int> item;

    static Tables fromGameData(const StaticGameData& global);
};

struct Request {
    bool isItemOffer = false;
    bool hasSpecialRow = false;
    /// 1 to 4.
    unsigned payerProfile = 1;
    bool isPayer = false;
    /// The A/B test's answer: payers see the largest pack first.
    bool reverseForPayers = false;
    int curPp = 0;
    int requiredPp = 0;
    int ppMax = 0;
};

struct Lineup {
    /// Top to bottom.
    BuyableList goods;
    bool reversed = false;
    /// 4 when reversed, + 2 for an item offer, + 1 with a special row.
    unsigned lineupType = 0;
    /// The pack-size picture of the first gem row; the others count down when reversed, else up.
    int firstPicture = 1;
};

/// 4 for the biggest payers down to 1 for the others. An item offer counts smaller average purchases.
unsigned payerProfile(int ppBoughtFb, double arpt, bool isItemOffer);

/// The game data's code of the line-up for that profile, such as "bms"; empty for profile 1, which has none.
std::string alteredCode(bool isItemOffer, unsigned payerProfile, bool hasSpecialRow);

/// The gem packs of those ids among `gems`, whose product ids end in them, in the order of the ids.
BuyableList offersObjToVector(const std::vector<int>& ids, const BuyableList& gems);

/// `gems` are the catalogue's gem packs, in catalogue order.
Lineup choose(const Request& request, const Tables& tables, const BuyableList& gems);

}

}
