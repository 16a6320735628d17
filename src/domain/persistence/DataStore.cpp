/*
 * Holds a state made by createState() and swaps in a new one at each load. Stored values are
 * merged with the state in memory.
 */
#include "domain/persistence/DataStore.h"

#include "domain/persistence/CacheSerizalizer.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void DataStore::construct() {
    MobileCachable::construct();
    if (!_state) {
        _state = createState();
    }
}

void DataStore::fromObject(const Json& value) {
    load(value, _state.get());
}

// Passing null skips the merge, so the record replaces the progress in memory.
void DataStore::fromAdmin(const Json& record) {
    load(json::field(record, key()), nullptr);
    save();
    flush();
}

void DataStore::load(const Json& value, const DataState* inMemory) {
    auto fresh = createState();
    fresh->fromObject(value);
    // Once a string has been loaded, this stays true.
    _synced = _synced || value.is_string();
    if (inMemory) {
        fresh->merge(*inMemory);
    }
    _state = std::move(fresh);
}

Json DataStore::toObject() const {
    return state().toObject();
}

void DataStore::flush() {
    if (serializer()) {
        serializer()->saveAllCaches();
    }
}

}
