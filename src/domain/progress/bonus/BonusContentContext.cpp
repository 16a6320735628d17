/*
 * Keeps the page allowances of two seasons for each of two quests and announces a change. Both
 * forms of init go through allow(), which stores the counts before it dispatches, so a listener
 * that calls getAmountFrom() reads the new values.
 */
#include "domain/progress/bonus/BonusContentContext.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void BonusContentContext::init() {
    allow({DEFAULT_PAGES, DEFAULT_PAGES, DEFAULT_PAGES, DEFAULT_PAGES});
}

void BonusContentContext::init(const Json& data) {
    const auto countOf = [&](int sagaId, const char* seasonOrder) {
        return json::integer(data.at(std::to_string(sagaId)).at(seasonOrder)).value_or(0);
    };
    allow({countOf(BoSaga::MAIN_SAGA_ID, "1"), countOf(BoSaga::MAIN_SAGA_ID, "2"), countOf(BoSaga::HARD_SAGA_ID, "1"),
           countOf(BoSaga::HARD_SAGA_ID, "2")});
}

int BonusContentContext::getAmountFrom(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    const auto bySeason = [order = season->order()](int first, int second) {
        return order == 1 ? first : order == 2 ? second : 0;
    };
    if (saga->isHardcore()) {
        return bySeason(_counts.ls1, _counts.ls2);
    }
    return saga->isMain() ? bySeason(_counts.ms1, _counts.ms2) : 0;
}

void BonusContentContext::allow(const Counts& counts) {
    // std::exchange stores the new counts and hands back the old ones for the comparison, so equal
    // counts send nothing.
    if (std::exchange(_counts, counts) != counts) {
        refresh();
    }
}

}
