#include "domain/persistence/WsSerializer.h"

#include "platform/core/MainLoop.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_STATE = "state";

/// Two lists are united in order of arrival; anything else is replaced.
void mergeInto(Json& held, const Json& incoming) {
    if (!held.is_array() || !incoming.is_array()) {
        held = incoming;
        return;
    }
    for (const Json& element : incoming) {
        if (std::find(held.begin(), held.end(), element) == held.end()) {
            held.push_back(element);
        }
    }
}

/// True when a field of the value is already a key of the record.
bool sharesAKey(const Json& value, const Json& record) {
    return value.is_object() &&
           std::ranges::any_of(value.items(), [&](const auto& field) { return record.contains(field.key()); });
}

}

WsSerializer::WsSerializer() : _batch(std::make_unique<Json>()) {}

WsSerializer::~WsSerializer() = default;

void WsSerializer::serializePendingCaches(const std::vector<Ref<MobileCachable>>& models,
                                          const std::optional<SyncParams>& params) {
    Json& batch = *_batch;
    const bool opens = batch.is_null();
    if (opens) {
        batch = Json::object();
        _pendingSynchroTimeout = MainLoop::instance().after(CALL_SYNCHRO_TIMEOUT, {this, &WsSerializer::closeBatch});
    }
    if (params) {
        mergeInto(batch[FIELD_STATE], params->state);
    }
    if (params && params->record) {
        batch.update(*params->record);
    }
    const bool readOnly = params && params->readOnly;
    for (const Ref<MobileCachable>& model : models) {
        const Json value = model->toObject();
        // A read-only sync point that opens the batch refuses a model that would meet what is already there, under
        // its key or under one of its fields; one that joins an open batch only refuses a key it holds.
        const bool isProtected = readOnly && (batch.contains(model->key()) || (opens && sharesAKey(value, batch)));
        if (!value.is_null() && !isProtected) {
            mergeInto(batch[model->key()], value);
        }
    }
}

void WsSerializer::closeBatch() {
    if (!_batch->is_null()) {
        disposeAndReset(_pendingSynchroTimeout);
        callSynchro(std::exchange(*_batch, nullptr));
    }
}

}
