/*
 * Converts a tree to and from its grouped saved form. Loading flattens the groups into one record
 * of dotted paths for the container to follow; saving visits the leaves and files each value under
 * the name of its merge strategy.
 */
#include "domain/persistence/datastore/DataState.h"

#include <nlohmann/json.hpp>

#include <array>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_VERSION = "version";
constexpr int VERSION = 0;
/// The groups of the saved form, in the order of MergeStrategy.
constexpr std::array STRATEGIES{"w", "max", "min", "u", "l"};

// The version is a number, so the object check skips it. If two groups hold the same path, the
// later group wins.
Json withGroupsMerged(const Json& saved) {
    Json flat = Json::object();
    for (const Json& group : saved) {
        if (group.is_object()) {
            flat.update(group);
        }
    }
    return flat;
}

}

void DataState::fromObject(const Json& value) {
    const Json record = value.is_string() ? json::parse(value.get<std::string>()).value_or(nullptr) : value;
    DataContainer::fromObject(record.contains(FIELD_VERSION) ? withGroupsMerged(record) : record);
}

Json DataState::toObject() const {
    Json saved{{FIELD_VERSION, VERSION}};
    visitLeaves([&](const std::string& path, const DataObject& leaf, MergeStrategy group) {
        // NeverSaved has no entry in STRATEGIES, so it must be left out before at(), which would
        // throw.
        if (group != MergeStrategy::NeverSaved) {
            saved[STRATEGIES.at(static_cast<std::size_t>(group))][path] = leaf.toObject();
        }
    });
    return saved;
}

std::string DataState::toString() const {
    // The unordered flavour of the library keeps its keys sorted.
    const nlohmann::json sorted = toObject();
    Json text{{FIELD_VERSION, VERSION}};
    text.update(Json(sorted));
    return json::write(text);
}

}
