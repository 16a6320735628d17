/*
 * Reads and writes a single value, either directly or as JSON text, and leaves it unchanged when
 * the stored one yields no number.
 */
#include "domain/persistence/BuiltInTypeCache.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

template <class T>
void BuiltInTypeCache<T>::fromObject(const Json& stored) {
    // In text mode a stored "5" is parsed to 5; text that fails to parse becomes null.
    const Json plain = _jsonStringifyValue ? json::parse(json::text(stored).value_or("")).value_or(nullptr) : stored;
    if (const auto number = json::number(plain)) {
        value = static_cast<T>(std::is_same_v<T, int> ? toInt32(*number) : *number);
    }
}

template <class T>
Json BuiltInTypeCache<T>::toObject() const {
    return _jsonStringifyValue ? Json(json::write(value)) : Json(value);
}

template class BuiltInTypeCache<bool>;
template class BuiltInTypeCache<int>;
template class BuiltInTypeCache<double>;

}
