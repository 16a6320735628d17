/*
 * Implements the leaf for its five value types. Setting, loading and merging here all end in
 * setValue, so one place applies the Max and Min rules and marks changes. Loading converts the
 * stored value first and then resets the change mark, except for booleans.
 */
#include "domain/persistence/datastore/DataValue.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

using Text = std::optional<std::string>;

constexpr std::size_t FLOAT_TEXT_PRECISION = 20;

/// A stored value of another kind is converted, never refused.
template <class T>
T convert(const Json& value) {
    if constexpr (std::is_same_v<T, Text>) {
        return json::text(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return json::truthy(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return json::number(value).value_or(0);
    } else {
        return static_cast<T>(json::integer(value).value_or(0));
    }
}

}

// With Max and 5 held, 3 is dropped without touching the dirty flag, 7 is stored and sets it, and
// a second 7 changes nothing.
template <class T>
void DataValue<T>::setValue(T value) {
    if ((_keeps == MergeStrategy::Max && value < _value) || (_keeps == MergeStrategy::Min && value > _value)) {
        return;
    }
    _dirty = _dirty || value != _value;
    _value = std::move(value);
}

template <class T>
void DataValue<T>::fromObject(const Json& value) {
    setValue(convert<T>(value));
    // A flag that was loaded as set counts as changed.
    _dirty = _dirty && std::is_same_v<T, bool>;
}

template <class T>
Json DataValue<T>::toObject() const {
    if constexpr (std::is_same_v<T, Text>) {
        return _value ? Json(*_value) : Json();
    } else if constexpr (std::is_same_v<T, bool>) {
        return _value ? 1 : 0;
    } else {
        return _value;
    }
}

template <class T>
std::string DataValue<T>::toString() const {
    if constexpr (std::is_same_v<T, Text>) {
        return json::write(toObject());
    } else if constexpr (std::is_same_v<T, double>) {
        const std::string shortest = numberToText(_value);
        // Text longer than 20 characters gives way to fixed notation with 20 decimals.
        return shortest.size() > FLOAT_TEXT_PRECISION ? fmt::format("{:.{}f}", _value, FLOAT_TEXT_PRECISION) : shortest;
    } else {
        return fmt::to_string(_value);
    }
}

template <class T>
void DataValue<T>::merge(const DataObject& other) {
    // DataMax and DataMin derive from DataValue, so they match a plain leaf of the same T. A leaf
    // of another T is ignored.
    if (const auto* leaf = dynamic_cast<const DataValue*>(&other)) {
        setValue(leaf->_value);
    }
}

// The member bodies are visible only in this source, so a T missing from this list would fail to
// link.
template class DataValue<int>;
template class DataValue<std::uint32_t>;
template class DataValue<bool>;
template class DataValue<double>;
template class DataValue<Text>;

}
