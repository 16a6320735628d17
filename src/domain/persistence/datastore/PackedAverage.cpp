/*
 * Packs a running average and its count into one number and back; an object is read as the older
 * form with separate fields.
 */
#include "domain/persistence/datastore/PackedAverage.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quarrow::inline domain {
namespace {

constexpr double PRECISION = 1'000'000;

}

void PackedAverage::fromObject(const Json& value) {
    if (value.is_object()) {
        _value = json::number(json::field(value, _legacy.value)).value_or(0) / _legacy.scale;
        _samples = json::integer(json::field(value, _legacy.samples)).value_or(0);
    } else {
        double whole = 0;
        _value = std::modf(std::max(0.0, json::number(value).value_or(0)), &whole) * _maxValue;
        _samples = toInt32(whole);
    }
    _dirty = false;
}

// With a maximum of 100, 12 samples averaging 50 give 12.5, which loads as 12 and 0.5 * 100. The
// cap of 999999 millionths keeps a full average from carrying into the count.
Json PackedAverage::toObject() const {
    return _samples + std::min(PRECISION - 1, roundHalfUp(_value * (PRECISION / _maxValue))) / PRECISION;
}

void PackedAverage::addSample(double sample, double weight) {
    _value = weight * sample + (1 - weight) * _value;
    _samples = toInt32(_samples + 1.0);
    _dirty = true;
}

}
