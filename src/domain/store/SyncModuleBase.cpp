/*
 * Gives modules a common way to take their one field out of a larger data object and to print what
 * they hold.
 */
#include "domain/store/SyncModuleBase.h"

#include "lumo/errors/BaseError.h"
#include "lumo/errors/Errors.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

// Tests for the key alone: a field that is present but null passes here, yet makes parseObject()
// throw unless lateInit is set.
bool SyncModuleBase::isParsable(const Json& data) const {
    return data.contains(_field);
}

const Json& SyncModuleBase::parseObject(const Json& data) const {
    if (data.is_null()) {
        throw std::invalid_argument("SyncModuleBase::parseObject(): object should not be null");
    }
    const Json& content = json::field(data, _field);
    if (!json::truthy(content) && !lateInit) {
        throw BaseError("SyncModuleBase::parseObject(): object[" + _field + "] should not be null",
                        {.userMessage = Errors::getError("defaultUserError").value_or("")});
    }
    return content;
}

std::string SyncModuleBase::toString() const {
    return _field + ": " + json::write(value());
}

}
