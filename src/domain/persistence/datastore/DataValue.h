/*
 * Defines the typed leaves of the tree. One template holds the value and its change mark, while
 * DataMax and DataMin only pick the strategy in their constructors. They override nothing, so they
 * behave alike through a DataValue reference.
 */
#pragma once

#include "domain/persistence/datastore/DataObject.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace quarrow::inline domain {

/// A leaf of the data store. With the strategy Max or Min it only ever grows or shrinks, whether it is set, loaded or
/// merged.
template <class T>
class DataValue : public DataObject {
public:
    explicit DataValue(T initial = {}) : _value(std::move(initial)) {}

    const T& value() const { return _value; }
    void setValue(T value);

    void fromObject(const Json& value) override;
    Json toObject() const override;
    std::string toString() const override;
    void merge(const DataObject& other) override;
    bool isDirty() const override { return _dirty; }

protected:
    // The strategy is kept twice: mergeStrategy is public and picks the saved group, while _keeps
    // is private and decides which values setValue accepts. Assigning mergeStrategy later does not
    // alter that second rule.
    DataValue(T initial, MergeStrategy keeps) : _value(std::move(initial)), _keeps(keeps) { mergeStrategy = keeps; }

    T _value;
    bool _dirty = false;

private:
    MergeStrategy _keeps = MergeStrategy::Write;
};

template <class T>
class DataMax : public DataValue<T> {
public:
    explicit DataMax(T initial = {}) : DataValue<T>(initial, MergeStrategy::Max) {}
};

template <class T>
class DataMin : public DataValue<T> {
public:
    // The default is true for bool, because a flag that can only fall could never change from
    // false. For numbers it is 0.
    explicit DataMin(T initial = std::is_same_v<T, bool>) : DataValue<T>(initial, MergeStrategy::Min) {}
};

using DataInt = DataValue<int>;
using DataMaxInt = DataMax<int>;
using DataMinInt = DataMin<int>;
using DataUnsigned = DataValue<std::uint32_t>;
using DataBoolean = DataValue<bool>;
using DataMaxBoolean = DataMax<bool>;
using DataMinBoolean = DataMin<bool>;
using DataFloat = DataValue<double>;
using DataMaxFloat = DataMax<double>;
using DataString = DataValue<std::optional<std::string>>;

extern template class DataValue<int>;
extern template class DataValue<std::uint32_t>;
extern template class DataValue<bool>;
extern template class DataValue<double>;
extern template class DataValue<std::optional<std::string>>;

}
