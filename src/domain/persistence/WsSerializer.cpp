#include "domain/persistence/WsSerializer.h"

#include "platform/core/MainLoop.h"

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

}

WsSerializer::WsSerializer() : _batch(std::make_unique<Json>()) {}

WsSerializer::~WsSerializer() = default;

void WsSerializer::serializePendingCaches(const std::vector<Ref<MobileCachable>>& models,
                                          const std::optional<SyncParams>& params) {
    Json& batch = *_batch;
    if (batch.is_null()) {
        batch = Json::object();
        _pendingSynchroTimeout = MainLoop::instance().after(CALL_SYNCHRO_TIMEOUT, {this, &WsSerializer::closeBatch});
    }
    if (params) {
        mergeInto(batch[FIELD_STATE], params->state);
    }
    if (params && params->record) {
        batch.update(*params->record);
    }
    for (const Ref<MobileCachable>& model : models) {
        const bool isProtected = params && params->readOnly && batch.contains(model->key());
        if (const Json value = model->toObject(); !value.is_null() && !isProtected) {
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
