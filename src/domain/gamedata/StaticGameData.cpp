/*
 * Serves the global tuning values. `initialize` keeps a copy of the JSON and reads the fixed keys
 * into fields by way of `getProperty`, which unwraps typed values; the size-dependent times and
 * trap values are looked up in that copy on demand. The starting lives and starting health do not
 * come from the file: they are static and depend on A/B tests, the configuration and, in the phone
 * layout, a remembered random draw.
 */
#include "domain/gamedata/StaticGameData.h"

#include "domain/gamedata/RecordFields.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace quarrow::inline domain {
namespace {

// Multiplied by the side of a square with the same number of cells: 64 cells have side 8, which
// gives 80.
constexpr int DP_PER_SIDE = 10;

using Global = StaticGameData;
// Each code completes a key of the file, "bw" reading "pp_altered.offers_bw", and is also the key
// in `_alteredPpOffers`. That map stores views, so the codes need static storage.
constexpr std::array LINE_UP_CODES{
    Global::ALTERED_PP_OFFER_BASIC_WHALE,       Global::ALTERED_PP_OFFER_BASIC_WHALE_SLOT,
    Global::ALTERED_PP_OFFER_ITEM_WHALE,        Global::ALTERED_PP_OFFER_ITEM_WHALE_SLOT,
    Global::ALTERED_PP_OFFER_BASIC_MEGA_WHALE,  Global::ALTERED_PP_OFFER_BASIC_MEGA_WHALE_SLOT,
    Global::ALTERED_PP_OFFER_ITEM_MEGA_WHALE,   Global::ALTERED_PP_OFFER_ITEM_MEGA_WHALE_SLOT,
    Global::ALTERED_PP_OFFER_BASIC_ULTRA_WHALE, Global::ALTERED_PP_OFFER_BASIC_ULTRA_WHALE_SLOT,
    Global::ALTERED_PP_OFFER_ITEM_ULTRA_WHALE,  Global::ALTERED_PP_OFFER_ITEM_ULTRA_WHALE_SLOT};

// Takes the plain value out of a typed one: {"type": "INT", "value": 5} becomes 5. The type
// decides which member is read, and an unlisted type throws, so a new one in the data needs a
// branch here.
Json unwrap(const Json& typed) {
    const std::string type = fields::text(typed, "type");
    if (type == "INT" || type == "MAP_ID" || type == "SAGA_ID") {
        return fields::integer(typed, "value");
    }
    if (type == "PACK_ID") {
        return fields::integer(typed, "pack_id");
    }
    if (type == "DOUBLE") {
        return fields::number(typed, "value");
    }
    if (type == "STRING") {
        return fields::text(typed, "value");
    }
    if (type == "JSON_BOOSTERS_UNLOCK" || type == "JSON_THANK_VIRALITY" || type == "PP_OFFER_IDS") {
        // The list is handed over as it is; its elements are left for the caller to interpret.
        return json::field(typed, "values");
    }
    if (type == "PROM_OPERATION_IDS") {
        // Just the first id counts, and it becomes 0 if it has no integer reading.
        return json::integer(json::element(json::field(typed, "values"), 0)).value_or(0);
    }
    throw GameDataError("type: " + type + " not recognised");
}

}

void StaticGameData::initialize(const Json& value) {
    // Must come first, since every read below goes through `_source`. Being a copy, it does not
    // change when the loader's data is replaced.
    _source = std::make_shared<const Json>(value);
    _ppExchangeRate = numberAt("pp.exchange_rate");
    readPlayValues();
    readSocialValues();
    readShopValues();
}

void StaticGameData::readPlayValues() {
    _hpMoreInInc = integerAt("hp.more_in_inc");
    _hpStartGameDec = integerAt("hp.start_game_dec");
    _hpMax = integerAt("hp.max");
    _hpMoreIn = integerAt("hp.more_in");
    _dpHit = integerAt("grid_tuning.dp_hit");
    _bonusDpRatio = numberAt("grid_distrib.bonus_dp_ratio");
    _bonusTimeRatio = numberAt("grid_distrib.bonus_time_ratio");
    _trapRatio = numberAt("grid_distrib.trap_ratio");
    _bonusDpDensity = numberAt("grid_distrib.bonus_dp_density");
    _bonusTimeDensity = numberAt("grid_distrib.bonus_time_density");
    _trapDensity = numberAt("grid_distrib.trap_density");
    _hardcoreUnlockSagaId = integerAt("unlock_hardcore.saga");
    _hardcoreUnlockLevel = integerAt("unlock_hardcore.level");
}

void StaticGameData::readSocialValues() {
    _endStepMaxPublish = integerAt("publish.end_step_max_nb");
    _passedFriendMaxPublish = integerAt("publish.passed_friend_max_nb");
    _friendsMaxRequests = integerAt("friends.max_requests");
    _friendsMaxPictures = integerAt("friends.max_pictures");
}

void StaticGameData::readShopValues() {
    _userInit = integerAt("pp.tuto_fue_reward_3");
    _userReward = integerAt("pp.tuto_fue_reward_4");
    // A property that is not a list or an object gives an empty line-up, while a missing one
    // throws.
    _defaultPpOfferIds = fields::integers(getProperty("pp.default_pp_offers"));
    _defaultItemPpOfferIds = fields::integers(getProperty("pp.default_item_pp_offers"));
    _sponsorshipRewardPackId = integerAt("sponsor_reward.pack_id");
    _silentVgFiveId = integerAt("pp_promo_vg.pp_offer_promo_5");
    _silentVgTenId = integerAt("pp_promo_vg.pp_offer_promo_10");
    _silentVgTwelveId = integerAt("pp_promo_vg.pp_offer_promo_12");
    _starterPackId = integerAt("packs.starter");
    _starterGemsId = integerAt("packs.starter_gems");
    _oneChanceOfferPackId = integerAt("packs.one_chance_offer");
    // All of these keys are mandatory: one missing line-up makes the whole load fail.
    for (const std::string_view code : LINE_UP_CODES) {
        _alteredPpOffers[code] = fields::integers(getProperty(fmt::format("pp_altered.offers_{}", code)));
    }
}

Json StaticGameData::getProperty(std::string_view key, bool mandatory) const {
    // Before `initialize` there is no source, and each key counts as missing.
    if (!_source || !_source->contains(key)) {
        if (mandatory) {
            throw GameDataError(fmt::format("source is missing property {}", key));
        }
        return nullptr;
    }
    const Json& value = json::field(*_source, key);
    // A key that is present but null is an error even when it is not mandatory; being optional
    // covers absence alone.
    if (value.is_null()) {
        throw GameDataError(fmt::format("property {} is null", key));
    }
    // `contains` is false for anything but an object, so bare numbers, texts and lists pass
    // through unchanged, as do objects without a "type".
    return value.contains("type") ? unwrap(value) : value;
}

int StaticGameData::integerAt(std::string_view key) const {
    // A missing key throws inside `getProperty`; the 0 is for a value that is there but has no
    // integer reading.
    return json::integer(getProperty(key)).value_or(0);
}

double StaticGameData::numberAt(std::string_view key) const {
    // As in integerAt, a missing key throws; an unreadable value gives NaN, so it cannot pass for
    // a real 0.
    return json::number(getProperty(key)).value_or(std::numeric_limits<double>::quiet_NaN());
}

int StaticGameData::hpInit() {
    return TamselABTests::getAB(TamselABTests::INIT_HP)->intValue();
}

namespace {

constexpr double LEAST_DRAWN_FACTOR = 0.9;
constexpr double MOST_DRAWN_FACTOR = 1.1;

/// The phone's starting health of a grid and of a step, as last drawn.
struct PhoneInitialHealth {
    // Empty until the first draw, which therefore takes place even if the refresh flag is down.
    std::optional<int> grid;
    std::optional<int> step;
};

// Works out the starting health for grids and steps alike; `drawn` selects which remembered value
// to use. `refresh` refers to the caller's settings flag, which is lowered here once a new value
// has been drawn.
int initDp(double cells, bool& refresh, std::optional<int> PhoneInitialHealth::*drawn) {
    // Outside the phone layout the health follows from the cell count alone: nothing is drawn or
    // remembered, and the flag is left as it is.
    if (!TamselConfig::instance().isSmart() || TamselConfig::instance().isCanvas()) {
        return toInt32(DP_PER_SIDE * std::sqrt(cells));
    }
    std::optional<int>& value = Runtime::get<PhoneInitialHealth>().*drawn;
    // As long as the flag stays down, the remembered value is returned whatever `cells` is, so
    // repeated calls agree with each other.
    if (refresh || !value) {
        const double base = TamselABTests::getAB(TamselABTests::POCKET_MAX_DP_TUNING)->intValue();
        // The product is rounded down before the random factor applies. With a base of 20 and 50
        // cells, 141.4 becomes 141, and the draw then lies between 126.9 and 155.1 before its
        // conversion to an integer.
        value = toInt32(std::floor(base * std::sqrt(cells)) *
                        RandomSource::instance().between(LEAST_DRAWN_FACTOR, MOST_DRAWN_FACTOR));
        refresh = false;
    }
    return *value;
}

}

int StaticGameData::gridInitDp(int width, int height) {
    // Widened before multiplying, so the cell count cannot overflow an int. Grids have their own
    // flag and remembered value, so refreshing them leaves the step's health alone.
    return initDp(static_cast<double>(width) * height, settingsContext().AB_REFRESH_INIT_GDP,
                  &PhoneInitialHealth::grid);
}

int StaticGameData::stepInitDp(int cells) {
    return initDp(cells, settingsContext().AB_REFRESH_INIT_SDP, &PhoneInitialHealth::step);
}

int StaticGameData::gridInitTime(int size5) const {
    // The one argument fills both places: 10 reads "grid_tuning.init_time_10x10". A size without
    // such a key throws GameDataError.
    return integerAt(fmt::format("grid_tuning.init_time_{0}x{0}", size5));
}

int StaticGameData::trapBaseDp(int width, int height) const {
    // A side of 7 borrows the key of side 10, each side on its own: 7 by 7 reads "init_dp_10x10"
    // and 7 by 9 reads "init_dp_10x9".
    const auto keySide = [](int side) { return side == 7 ? 10 : side; };
    return integerAt(fmt::format("grid_tuning.init_dp_{}x{}", keySide(width), keySide(height)));
}

std::optional<std::vector<int>> StaticGameData::getAlteredPpOffer(std::string_view code) const {
    // An empty optional means an unknown code, or that nothing has been read yet; a known code
    // without offers gives an empty list instead.
    const auto found = _alteredPpOffers.find(code);
    return found == _alteredPpOffers.end() ? std::nullopt : std::optional(found->second);
}

bool StaticGameData::isPpOfferPromoVg(int virtualGoodType) const {
    return virtualGoodType == _silentVgFiveId || virtualGoodType == _silentVgTenId ||
           virtualGoodType == _silentVgTwelveId;
}

}
