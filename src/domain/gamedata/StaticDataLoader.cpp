/*
 * Stores the data before announcing it, so that a COMPLETE listener can read it at once.
 */
#include "domain/gamedata/StaticDataLoader.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

StaticDataLoader::StaticDataLoader() : _data(std::make_unique<Json>()) {}

StaticDataLoader::~StaticDataLoader() = default;

void StaticDataLoader::complete(Json data) {
    *_data = std::move(data);
    dispatch(CommonEvent::COMPLETE);
}

void StaticDataLoader::completeWithJson(std::string_view text) {
    // Unparsable text still sends COMPLETE, with null as the data, so the listener has to check.
    complete(json::parse(text).value_or(nullptr));
}

}
