/*
 * Fills the profile from a stored record, and answers for velocity and accuracy by asking
 * TamselDataStore each time, so those are not kept here.
 */
#include "domain/persistence/CanvasUserInfo.h"

#include "domain/persistence/TamselDataStore.h"
#include "lumo/context/SettingsContext.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void CanvasUserInfo::fromObject(const Json& record) {
    const auto read = [&](std::string_view field, int current) {
        // A field that is missing or not an integer keeps its current value.
        return json::integer(json::field(record, field)).value_or(current);
    };
    currencySwitched = read("currency_switched", currencySwitched);
    numPendingRewards.set(read("num_pending_rewards", numPendingRewards.get()));
    ppBoughtFb = read("pp_bought_fb", ppBoughtFb);
    ppEarnedVideo = read("pp_earned_video", ppEarnedVideo);
    arptNumSamples = read("arpt_num_samples", arptNumSamples);
    arpt = json::number(json::field(record, "arpt")).value_or(arpt);
    // The list is replaced as a whole, but only by an array; anything else leaves the old entries.
    if (const Json& goods = json::field(record, "pending_vg"); goods.is_array()) {
        pendingVg.clear();
        std::ranges::transform(goods, std::back_inserter(pendingVg), json::write);
    }
    // Set on every load, from the count as it now stands, even when the record lacks that field.
    settingsContext().G_IS_PAYER = ppBoughtFb > 0;
}

double CanvasUserInfo::velocity() const {
    return TamselDataStore::instance().velocity().value();
}

const AccuracyInfo& CanvasUserInfo::main() const {
    return TamselDataStore::instance().mainAccuracy();
}

const AccuracyInfo& CanvasUserInfo::legendary() const {
    return TamselDataStore::instance().legendaryAccuracy();
}

}
