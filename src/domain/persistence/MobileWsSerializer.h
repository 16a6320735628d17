#pragma once

#include "domain/persistence/WsSerializer.h"

namespace quarrow::inline domain {

/// The global serializer. Every batch ends in one write of all its models, whichever of them have changed.
class MobileWsSerializer : public WsSerializer {
public:
    static constexpr EventType<> SYNC_RECEIVED{"sync_received"};
    static constexpr EventType<> SYNC_TIMEOUT{"sync_timeout"};

    void loadCache(const Ref<MobileCachable>& model) override;

    /// The full load: reloads every model and writes them all back.
    void finishCachesRegistration(const std::optional<SyncParams>& params = {}) override;

    /// Writes every model and sends "sync_progress", which the start command answers with a full load.
    void addSyncRequest() override;

private:
    void construct() override;
    void callSynchro(const Json& batch) override;
};

}
