/*
 * Translates between a bonus page's id and its quest, season and page, and reads and writes the
 * page's record. The id exists as padded text and as a plain number, so the extracting methods go
 * through the number and accept both. Loading takes the page's identity from the id and only the
 * results from the stored value.
 */
#include "domain/progress/BonusPageProgressSession.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::size_t GROUP_LENGTH = 2;

/// The id's digits after those of the quest. As a number, the legendary quest's id has lost its leading zero.
std::string seasonAndPageDigits(std::string_view uid) {
    // To a number and back, so that "030412" and "30412" give the same digits.
    const std::string digits = std::to_string(BonusPageProgressSession::uniqueIdToInt(uid));
    const bool isLegendary = BonusPageProgressSession::extractSagaId(uid) == BoSaga::HARD_SAGA_ID;
    // For the legendary quest "30412" leaves "0412", which is season 4 and page 12. The min()
    // keeps substr() from throwing on a number with too few digits, such as 0.
    return digits.substr(std::min(digits.size(), isLegendary ? 1 : GROUP_LENGTH));
}

}

std::string BonusPageProgressSession::toUniqueId(int sagaId, int seasonId, int pageIdx) {
    // The width is a minimum. A quest or season above 99 would shift the groups after it, while
    // the page comes last and may be longer.
    return fmt::format("{:02}{:02}{:02}", sagaId, seasonId, pageIdx);
}

int BonusPageProgressSession::uniqueIdToInt(std::string_view uid) {
    return toInt32(parseNumber(uid).value_or(0));
}

int BonusPageProgressSession::extractSagaId(std::string_view uid) {
    // Any number that does not begin with 3 counts as the main quest's, and so does text that is
    // no number.
    return std::to_string(uniqueIdToInt(uid)).starts_with('3') ? BoSaga::HARD_SAGA_ID : BoSaga::MAIN_SAGA_ID;
}

int BonusPageProgressSession::extractSeasonId(std::string_view uid) {
    return uniqueIdToInt(seasonAndPageDigits(uid).substr(0, GROUP_LENGTH));
}

int BonusPageProgressSession::extractPageIndex(std::string_view uid) {
    return uniqueIdToInt(seasonAndPageDigits(uid).erase(0, GROUP_LENGTH));
}

Ref<BonusPageProgressSession> BonusPageProgressSession::fromObject(const Json& stored, std::string_view uid) {
    auto record = make<BonusPageProgressSession>(extractSagaId(uid), extractSeasonId(uid), extractPageIndex(uid));
    // Set before the update, whose warnings name the record by it.
    record->debugId = uid;
    record->updateFrom(stored);
    return record;
}

void BonusPageProgressSession::updateFrom(const Json& stored) {
    constexpr auto SPOTS = static_cast<std::size_t>(BonusPageModel::MAX_SPOT_PER_PAGE);
    // Cut to the spots of a page before it is read, as a longer score list would push the level
    // past the number that counts as complete.
    _stars = starsFromObject(bounded(json::field(stored, FIELD_STARS), FIELD_STARS, SPOTS));
    _score = SparseList::fromObject(bounded(json::field(stored, FIELD_SCORE), FIELD_SCORE, SPOTS));
}

Json BonusPageProgressSession::toObject() const {
    return {{"map_id", _uniqueId}, {FIELD_SCORE, _score.toObject()}, {FIELD_STARS, _stars.toObject()}};
}

}
