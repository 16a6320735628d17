#pragma once

#include "domain/persistence/datastore/DataValue.h"

namespace quarrow::inline domain {

/// An average and its sample count, saved as one number: the count, with the average as six decimals.
class PackedAverage : public DataMaxFloat {
public:
    int samples() const { return _samples; }

    void fromObject(const Json& value) override;
    Json toObject() const override;

protected:
    /// Where the older nested form keeps the two, and what it has multiplied the average by.
    struct LegacyFields {
        std::string value;
        std::string samples;
        double scale;
    };

    /// An average of `maxValue` or more is saved as just below it.
    PackedAverage(double maxValue, LegacyFields legacy) : _maxValue(maxValue), _legacy(std::move(legacy)) {}

    void addSample(double sample, double weight);

private:
    double _maxValue;
    LegacyFields _legacy;
    int _samples = 0;
};

}
