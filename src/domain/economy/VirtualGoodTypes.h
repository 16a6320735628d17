#pragma once

/// The kinds of goods that can be bought, with gems or with money.
namespace quarrow::inline domain::VirtualGoodTypes {

inline constexpr int INSTANT_WIN = 2;
inline constexpr int HK = 3;             ///< Lives.
inline constexpr int INVENTORY_ITEM = 7; ///< Boosters.
inline constexpr int PP_OFFER = 8;       ///< Gem packs.
inline constexpr int VG_CURRENCY = 23;
inline constexpr int CONTINUE = 26;
inline constexpr int MAP_EARLY_UNLOCK = 27;
inline constexpr int MAP_GATING_UNLOCK = 28;
inline constexpr int MAP_EARLY_GATING_UNLOCK = 29;
inline constexpr int S_PACK = 30;
inline constexpr int P_PACK = 31; ///< Starter packs and once-chance offers.
/// Gem packs under a silent promotion.
inline constexpr int PP_OFFER_PROMO_5 = 32;
inline constexpr int PP_OFFER_PROMO_10 = 33;
inline constexpr int PP_OFFER_PROMO_12 = 34;
inline constexpr int BONUS_MAP_UNLOCK = 35;
inline constexpr int NO_ADS = 99;
inline constexpr int UNLOCK_INVENTORY_ITEM = 100;
inline constexpr int STYLE_ITEM = 101;
inline constexpr int SLOT_ITEM = 102;
/// 4294967295 where it is written out unsigned.
inline constexpr int UNDEFINED = -1;

inline constexpr int BUYING_SOURCE_FB = 1;
inline constexpr int BUYING_SOURCE_MOBILE = 2;
inline constexpr int BUYING_SOURCE_NPP = 3;
inline constexpr int BUYING_SOURCE_TRIALPAY = 4;

}
