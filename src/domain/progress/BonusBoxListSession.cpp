/*
 * Holds the bonus page records in a map by unique id, and reads and writes them as one object.
 * Looking up never adds a record, while creating returns the one that is there or adds an empty
 * one. On loading, the game data decides how many pages a box can have, and records beyond that
 * are left out.
 */
#include "domain/progress/BonusBoxListSession.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/StaticData.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "lumo/errors/Warning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// The most pages that the bonus box of a quest's season can ever hold: 0 where there is no such box.
int mostPages(int sagaId, int seasonId) {
    const StaticData& data = StaticData::instance();
    const Ref<BoSaga> saga = data.sagas().getSagaFromId(sagaId);
    const Ref<BoSeason> season = data.seasons().getSeasonFromId(seasonId);
    // An id from a stored name may be unknown to the game data, and only these two quests have a
    // bonus box.
    if (!saga || !season || (saga != data.sagas().getMainSaga() && saga != data.sagas().getLegendarySaga())) {
        return 0;
    }
    const int allowed = data.bonusContentContext()->getAmountFrom(saga, season);
    // A box that is allowed any pages counts as having at least DEFAULT_PAGES, so records up to
    // there are kept even if the data allows fewer.
    return allowed > 0 ? std::max(allowed, BonusContentContext::DEFAULT_PAGES) : 0;
}

}

Ref<BonusPageProgressSession> BonusBoxListSession::getProgress(int sagaId, int seasonId, int pageIdx) const {
    const std::string id = BonusPageProgressSession::toUniqueId(sagaId, seasonId, pageIdx);
    return getBaseProgress(id).as<BonusPageProgressSession>();
}

Ref<BaseProgressSession> BonusBoxListSession::getBaseProgress(const std::string& id) const {
    const auto found = bonusMapProgressions.find(id);
    return found == bonusMapProgressions.end() ? nullptr : found->second;
}

int BonusBoxListSession::getProgressInstanceCount(int sagaId, int seasonId) const {
    int count = 0;
    // Stops at the first gap: records for pages 0, 1 and 3 give 2.
    while (getProgress(sagaId, seasonId, count)) {
        ++count;
    }
    return count;
}

Ref<BonusPageProgressSession> BonusBoxListSession::createProgress(int sagaId, int seasonId, int pageIdx) {
    // The index operator adds an empty entry for a new id, which is filled right below so that no
    // null stays in the map.
    auto& record = bonusMapProgressions[BonusPageProgressSession::toUniqueId(sagaId, seasonId, pageIdx)];
    if (!record) {
        record = make<BonusPageProgressSession>(sagaId, seasonId, pageIdx);
    }
    return record;
}

void BonusBoxListSession::createProgressUpToIndex(int sagaId, int seasonId, int pageIdx) {
    // Fills every page below as well, since getProgressInstanceCount() stops at a gap. An index
    // below 0 creates nothing.
    for (int index = 0; index <= pageIdx; ++index) {
        createProgress(sagaId, seasonId, index);
    }
}

void BonusBoxListSession::fromObject(const Json& stored) {
    if (!stored.is_object()) {
        return;
    }
    std::size_t dropped = 0;
    for (const auto& [name, value] : stored.items()) {
        using Page = BonusPageProgressSession;
        // A limit of 0 drops every record of that quest and season. With a limit of 10, page 9 is
        // kept and page 10 is dropped.
        if (Page::extractPageIndex(name) >= mostPages(Page::extractSagaId(name), Page::extractSeasonId(name))) {
            ++dropped;
            continue;
        }
        const auto record = BonusPageProgressSession::fromObject(value, name);
        // Keyed by the record's own id and not by the stored name: toObject() writes the name as a
        // number, which has no leading zero. Records in memory that the stored object does not
        // name stay as they are.
        bonusMapProgressions[record->uniqueId()] = record;
    }
    if (dropped > 0) {
        warning(fmt::format("Bonus progress sync dropped {} records of pages that no bonus box holds", dropped));
    }
}

Json BonusBoxListSession::toObject() const {
    // Each record has an id of its own, and so a number of its own: appending them spares the ordered object's search
    // for each key, which made a save cost the square of the records.
    Json stored = Json::object();
    auto& records = stored.get_ref<Json::object_t&>();
    records.reserve(bonusMapProgressions.size());
    for (const auto& [id, record] : bonusMapProgressions) {
        records.emplace_back(std::to_string(record->uniqueIdInt()), record->toObject());
    }
    return stored;
}

}
