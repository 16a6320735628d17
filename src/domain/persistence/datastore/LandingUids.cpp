/*
 * Keeps landing times as children named by id. Pushing, expiring and merging reach them through
 * landingOf, which creates a missing one, and the DataMaxInt leaves let a time move only forward.
 */
#include "domain/persistence/datastore/LandingUids.h"

#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline domain {

void LandingUids::pushUid(const std::string& uid) {
    landingOf(uid).setValue(toInt32(Time::universal()));
}

void LandingUids::pushUids(const std::vector<std::string>& uids) {
    for (const std::string& uid : uids) {
        pushUid(uid);
    }
}

void LandingUids::removeExpiredUids() {
    // Names are collected first, because removing a child during the walk would invalidate the
    // loop's iterators.
    std::vector<std::string> expired;
    for (const Child& child : objects()) {
        if (landingOf(child.name).value() < Time::universal() - LANDING_TIMEOUT) {
            expired.push_back(child.name);
        }
    }
    for (const std::string& uid : expired) {
        removeObject(uid);
    }
}

// Throws std::bad_cast when the other node is not a LandingUids.
void LandingUids::merge(const DataObject& other) {
    for (const auto& [uid, landing] : dynamic_cast<const LandingUids&>(other).objects()) {
        landingOf(uid).merge(*landing);
    }
}

std::unique_ptr<DataObject> LandingUids::createSubObject(const Json& value) const {
    auto landing = std::make_unique<DataMaxInt>();
    landing->fromObject(value);
    return landing;
}

DataInt& LandingUids::landingOf(const std::string& uid) {
    DataInt* existing = getInt(uid);
    return existing ? *existing : add<DataMaxInt>(uid);
}

}
