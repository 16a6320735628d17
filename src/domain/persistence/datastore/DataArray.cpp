/*
 * Builds nodes from plain JSON values and keeps them in lists. DataStoreFactory picks a node class
 * by the value's kind, and DataArray uses it through createSubObject() unless a subclass such as
 * DataVector makes its own elements.
 */
#include "domain/persistence/datastore/DataArray.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

std::unique_ptr<DataObject> emptyNodeFor(const Json& value) {
    if (value.is_string()) {
        return std::make_unique<DataString>();
    }
    if (value.is_boolean()) {
        return std::make_unique<DataBoolean>();
    }
    if (value.is_number()) {
        const auto number = value.get<double>();
        // A whole number that fits 32 bits, signed or unsigned, becomes an int node, as 3000000000
        // does; 2.5 and 5000000000 become floats.
        if (number == toInt32(number) || number == toUint32(number)) {
            return std::make_unique<DataInt>();
        }
        return std::make_unique<DataFloat>();
    }
    if (value.is_array()) {
        return std::make_unique<DataArray>();
    }
    return value.is_object() ? std::make_unique<DataContainer>() : nullptr;
}

}

std::unique_ptr<DataObject> DataStoreFactory::fromObject(const Json& value) {
    auto node = emptyNodeFor(value);
    if (node) {
        node->fromObject(value);
    }
    return node;
}

void DataArray::fromObject(const Json& list) {
    // Cleared before the check, so a value that is not a list leaves the array empty.
    clear();
    if (!list.is_array()) {
        return;
    }
    for (const Json& value : list) {
        // A null makes no node here and later elements move up: [5, null, 7] becomes children "0"
        // and "1".
        if (auto element = createSubObject(value)) {
            append(std::move(element));
        }
    }
}

Json DataArray::toObject() const {
    Json list = Json::array();
    for (const Child& element : objects()) {
        if (dynamic_cast<const DataContainer*>(element.node.get())) {
            list.push_back(element.node->toObject());
        }
    }
    return list;
}

void DataFirstTime::fromObject(const Json& names) {
    if (!names.is_array()) {
        return;
    }
    for (const Json& value : names) {
        const std::string name = json::text(value).value_or("");
        // A listed name only raises its flag; a name left out lowers nothing.
        if (DataBoolean* flag = _root.getBoolean(name)) {
            flag->setValue(true);
        } else {
            Log::debug("missing boolean " + name);
        }
    }
}

}
