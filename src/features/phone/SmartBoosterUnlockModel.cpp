/*
 * Scans the whole table and appends the boosters of exactly this level, skipping those already in
 * the list.
 */
#include "features/phone/SmartBoosterUnlockModel.h"

#include <algorithm>

namespace quarrow::inline features {

void SmartBoosterUnlockModel::checkBoosterUnlock(int level) {
    for (const Entry& entry : TABLE) {
        if (entry.level == level && std::ranges::find(_unlocked, entry.boosterId) == _unlocked.end()) {
            _unlocked.push_back(entry.boosterId);
        }
    }
}

}
