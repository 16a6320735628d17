#pragma once

#include "domain/persistence/MobileCachable.h"

#include <memory>
#include <vector>

namespace quarrow::inline platform {
class LocalStore;
}

namespace quarrow::inline domain {

/// What a sync point says about itself. It describes the batch and is never stored.
struct SyncParams {
    /// Names from SessionModelDefs, such as "end_grid".
    std::vector<std::string> state;
    /// A read-only sync point leaves the values that already wait in the batch alone.
    bool readOnly = false;
    /// More fields for the batch, such as how a grid ended.
    std::shared_ptr<const Json> record = nullptr;
};

/// Keeps persisted models in the local store "current", each under its key.
class CacheSerizalizer : public EventDispatcher {
public:
    static constexpr EventType<> LOADED_EVENT{"loaded_event"};
    /// After each write of the models into the store.
    static constexpr EventType<> SAVED_EVENT{"saved_event"};
    static constexpr EventType<> CLEARED_EVENT{"cleared_event"};

    /// The store that both serializers share.
    static std::string dataFileName();

    /// While one lives, what the serializers write waits in their store. When the last goes, every serializer writes
    /// what it holds, a batch that is open included, and the store is written once, with its checkpoint started at
    /// once: values that belong together, saved by both serializers, reach the disk in one write or not at all.
    class WrittenTogether {
    public:
        WrittenTogether();
        ~WrittenTogether();
        WrittenTogether(const WrittenTogether&) = delete;
        WrittenTogether& operator=(const WrittenTogether&) = delete;

        /// Runs `then` once what the live ones hold is written, at once when none lives: for what may only follow
        /// that write, such as asking whether it is durable. When the write fails, `then` waits for the next write
        /// of the store that succeeds, which holds all that the failed one held; the game may end before that.
        static void afterwards(const Callback<>& then);
        /// Runs `then` once what the live ones hold has been written or has failed to be, telling which: for what may
        /// only follow a write that succeeded, and must not wait for another, such as asking a store to sell on the
        /// strength of what the write keeps. At once, with true, when none lives.
        static void whenWritten(const Callback<bool>& then);
    };

    /// A model does these two itself, when it is made.
    void registerCache(const Ref<MobileCachable>& model);
    virtual void loadCache(const Ref<MobileCachable>& model) = 0;

    /// Marks the model as waiting to be written.
    virtual void saveCache(const Ref<MobileCachable>& model);

    /// A sync point. Without params it does nothing unless a model waits.
    void saveAllCaches(const std::optional<SyncParams>& params = {});
    /// A sync point whose writes reach the disk before it returns, where they would otherwise wait for a batch.
    virtual void saveAllCachesNow() { saveAllCaches(); }

    /// Declares that all models exist, and sends LOADED_EVENT before it returns.
    virtual void finishCachesRegistration(const std::optional<SyncParams>& params = {});

    /// Asks for everything to be loaded again.
    virtual void addSyncRequest() {}

    /// Loads every model whose key the record holds.
    void updateFromObject(const Json& record);

    std::vector<Ref<MobileCachable>> caches() const;

protected:
    CacheSerizalizer();

    void construct() override;

    virtual void serializePendingCaches(const std::vector<Ref<MobileCachable>>& models,
                                        const std::optional<SyncParams>& params) = 0;

    /// False when nothing is stored for the model; a stored 0, false or empty text counts as nothing.
    bool loadStored(const Ref<MobileCachable>& model);
    /// Keeps a value that could not be read beside the record, and says where.
    std::string keptAside(const std::string& key, const Json& value) const;
    /// Writes the models and flushes the store.
    void store(const std::vector<Ref<MobileCachable>>& models);

private:
    bool isRegistered(const Ref<MobileCachable>& model) const;

    Ref<LocalStore> _so;
    std::vector<Weak<MobileCachable>> _caches;
    std::vector<Weak<MobileCachable>> _pendingSaves;
};

}
