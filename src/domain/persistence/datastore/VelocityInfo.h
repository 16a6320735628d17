#pragma once

#include "domain/persistence/datastore/DataContainer.h"
#include "domain/persistence/datastore/PackedAverage.h"

namespace quarrow::inline domain {

/// The player's speed on one kind of grid: reference time over play time, averaged.
class VelocityInfo : public PackedAverage {
public:
    explicit VelocityInfo(const std::string& typeLetter);

    /// A sample that is not a finite number is dropped.
    void addValue(double sample);
};

/// The speed records. On a reload the stored ones replace those in memory.
class DataVelocity : public DataContainer {
public:
    VelocityInfo& overall = addRecord("v");
    VelocityInfo& timed = addRecord("t");
    VelocityInfo& stars = addRecord("s");
    VelocityInfo& timedStars = addRecord("st");
    VelocityInfo& preliminary = addRecord("p");
    VelocityInfo& bonusStars = addRecord("b");
    VelocityInfo& bonus = addRecord("bp");

    void merge(const DataObject&) override {}

private:
    VelocityInfo& addRecord(const std::string& typeLetter) { return add<VelocityInfo>(typeLetter, typeLetter); }
};

}
