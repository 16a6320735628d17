#include "domain/progress/BonusBoxListSession.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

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
    while (getProgress(sagaId, seasonId, count)) {
        ++count;
    }
    return count;
}

Ref<BonusPageProgressSession> BonusBoxListSession::createProgress(int sagaId, int seasonId, int pageIdx) {
    auto& record = bonusMapProgressions[BonusPageProgressSession::toUniqueId(sagaId, seasonId, pageIdx)];
    if (!record) {
        record = make<BonusPageProgressSession>(sagaId, seasonId, pageIdx);
    }
    return record;
}

void BonusBoxListSession::createProgressUpToIndex(int sagaId, int seasonId, int pageIdx) {
    for (int index = 0; index <= pageIdx; ++index) {
        createProgress(sagaId, seasonId, index);
    }
}

void BonusBoxListSession::fromObject(const Json& stored) {
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [name, value] : stored.items()) {
        const auto record = BonusPageProgressSession::fromObject(value, name);
        bonusMapProgressions[record->uniqueId()] = record;
    }
}

Json BonusBoxListSession::toObject() const {
    Json stored = Json::object();
    for (const auto& [id, record] : bonusMapProgressions) {
        stored[std::to_string(record->uniqueIdInt())] = record->toObject();
    }
    return stored;
}

}
