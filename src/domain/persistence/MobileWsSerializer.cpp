#include "domain/persistence/MobileWsSerializer.h"

#include "lumo/context/events/AppEvents.h"
#include "platform/core/Log.h"
#include "platform/device/Lifecycle.h"
#include "platform/storage/Storage.h"

#include <algorithm>

namespace quarrow::inline domain {
namespace {

constexpr std::string_view STATE_DATA_LOADING = "data_loading";

}

void MobileWsSerializer::construct() {
    WsSerializer::construct();
    // A win must not be lost because the window was closed within a second of it.
    Lifecycle::instance().on(Lifecycle::EXITING, this, [this] { closeBatch(); });
    // A device in the background may be ended without a word: what waits is written, and its checkpoint
    // started at once.
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, [this] {
        closeBatch();
        Storage::instance().hurry();
    });
}

void MobileWsSerializer::loadCache(const Ref<MobileCachable>& model) {
    if (loadStored(model)) {
        dispatch(LOADED_EVENT);
    }
}

void MobileWsSerializer::finishCachesRegistration(const std::optional<SyncParams>& params) {
    Log::debug("finishCachesRegistration");
    for (const Ref<MobileCachable>& model : caches()) {
        if (loadStored(model)) {
            saveCache(model);
        }
    }
    if (!params || std::ranges::count(params->state, STATE_DATA_LOADING) == 0) {
        saveAllCaches(params);
    }
    store(caches());
    Log::debug("_pendingCachesSerialization " + json::write(pendingCachesSerialization()));
    dispatch(LOADED_EVENT);
}

void MobileWsSerializer::addSyncRequest() {
    // The full load would otherwise put the stored values over those that still wait for a sync point.
    store(caches());
    dispatch(GameEvent::SYNC_PROGRESS);
}

void MobileWsSerializer::callSynchro(const Json&) {
    store(caches());
}

}
