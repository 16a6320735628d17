/*
 * Copies the given JSON once; the default constructor stores a null value, so get() has something
 * to return.
 */
#include "domain/analytics/server/SharedJson.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

SharedJson::SharedJson() : SharedJson(Json()) {}

SharedJson::SharedJson(const Json& value) : _value(std::make_shared<const Json>(value)) {}

}
