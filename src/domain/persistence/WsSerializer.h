#pragma once

#include "domain/persistence/CacheSerizalizer.h"
#include "platform/core/Timer.h"

#include <memory>

namespace quarrow::inline domain {

/// A model that is only ever loaded.
class IReadOnlyModel {
public:
    virtual ~IReadOnlyModel() = default;
    virtual std::string key() const = 0;
    virtual void fromObject(const Json& value) = 0;
};

class IModelsParser {
public:
    virtual ~IModelsParser() = default;
    virtual void registerModel(const Ref<IReadOnlyModel>& model) = 0;
};

/// Folds the sync points of one second into a batch: a record of their states and of the models that waited.
class WsSerializer : public CacheSerizalizer, public IModelsParser {
public:
    static constexpr int CALL_SYNCHRO_TIMEOUT = 1000;

    ~WsSerializer() override;

    void registerModel(const Ref<IReadOnlyModel>& model) override { _readOnlyModels.emplace_back(model); }
    void parseUpdateFields(const Json& record) { updateFromObject(record); }

    void saveAllCachesNow() override {
        saveAllCaches();
        closeBatch();
    }

    /// The open batch; null when there is none.
    const Json& pendingCachesSerialization() const { return *_batch; }

protected:
    WsSerializer();

    /// Takes over a batch whose time is up.
    virtual void callSynchro(const Json& batch) = 0;

    /// Ends the open batch, if there is one, without waiting for its timer.
    void closeBatch();

private:
    void serializePendingCaches(const std::vector<Ref<MobileCachable>>& models,
                                const std::optional<SyncParams>& params) override;

    std::unique_ptr<Json> _batch;
    Ref<Timer> _pendingSynchroTimeout;
    std::vector<Weak<IReadOnlyModel>> _readOnlyModels;
};

}
