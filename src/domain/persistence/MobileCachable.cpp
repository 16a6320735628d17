/*
 * Connects a model to its serializer: loading and writing are handed over, and the serializer's
 * events come back as the model's own INIT and CHANGE. A model without a serializer sends both
 * itself.
 */
#include "domain/persistence/MobileCachable.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "platform/events/CommonEvents.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void MobileCachable::construct() {
    if (!_serializer) {
        init();
        dispatch(INIT);
        return;
    }
    // Listening starts before loadCache(), since Mobile sends LOADED_EVENT within that call.
    _serializer->on(CacheSerizalizer::LOADED_EVENT, this, [this] { dispatch(INIT); });
    _serializer->on(CacheSerizalizer::SAVED_EVENT, this, [this] { dispatch(CommonEvent::CHANGE); });
    init();
    _serializer->registerCache(this);
    _serializer->loadCache(this);
}

void MobileCachable::save() {
    preSave();
    if (_serializer) {
        _serializer->saveCache(this);
    } else {
        dispatch(CommonEvent::CHANGE);
    }
    postSave();
}

Json MobileCachable::toObject() const {
    return nullptr;
}

void MobileCachable::fromAdmin(const Json& value) {
    fromObject(value);
    save();
    if (_serializer) {
        _serializer->saveAllCaches();
    }
}

}
