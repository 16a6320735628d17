#pragma once

#include "domain/persistence/datastore/DataContainer.h"

namespace quarrow::inline domain {

/// The re-engagement ids that the player has landed with, each with the epoch second of its last landing.
class LandingUids : public DataContainer {
public:
    static constexpr int LANDING_TIMEOUT = 86'400;

    LandingUids() { mergeStrategy = MergeStrategy::Local; }

    void pushUid(const std::string& uid);
    void pushUids(const std::vector<std::string>& uids);
    bool hasUid(std::string_view uid) const { return getObject(uid) != nullptr; }
    void removeExpiredUids();

    /// Keeps every id of both, with the later time.
    void merge(const DataObject& other) override;

protected:
    bool isDynamic() const override { return true; }
    std::unique_ptr<DataObject> createSubObject(const Json& value) const override;

private:
    DataInt& landingOf(const std::string& uid);
};

}
