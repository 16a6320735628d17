#pragma once

#include "domain/persistence/MobileCachable.h"

namespace quarrow::inline domain {

/// A persisted model of one bool, int or double. Writing the value does not save it.
template <class T>
class BuiltInTypeCache : public MobileCachable {
public:
    /// With `jsonStringifyValue` the value is stored as its JSON text.
    BuiltInTypeCache(const Ref<CacheSerizalizer>& serializer, std::string key, T initialValue,
                     bool jsonStringifyValue = false)
        : MobileCachable(serializer),
          _key(std::move(key)),
          _initialValue(initialValue),
          _jsonStringifyValue(jsonStringifyValue) {}

    T value{};

    void init() override { value = _initialValue; }
    std::string key() const override { return _key; }
    /// A stored value of another kind is ignored.
    void fromObject(const Json& stored) override;
    Json toObject() const override;

private:
    std::string _key;
    T _initialValue;
    bool _jsonStringifyValue;
};

extern template class BuiltInTypeCache<bool>;
extern template class BuiltInTypeCache<int>;
extern template class BuiltInTypeCache<double>;

/// The age of the player's account in days; -1 while unknown.
class AccountAge : public BuiltInTypeCache<double> {
public:
    explicit AccountAge(const Ref<CacheSerizalizer>& serializer)
        : BuiltInTypeCache(serializer, "user_age_in_days", -1) {}
};

}
