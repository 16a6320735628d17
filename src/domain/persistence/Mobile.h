#pragma once

#include "domain/persistence/CacheSerizalizer.h"

namespace quarrow::inline domain {

/// The platform serializer, for gems, lives and boosters: it writes a model the moment it is saved.
class Mobile : public CacheSerizalizer {
public:
    void loadCache(const Ref<MobileCachable>& model) override {
        loadStored(model);
        dispatch(LOADED_EVENT);
    }

    void saveCache(const Ref<MobileCachable>& model) override {
        CacheSerizalizer::saveCache(model);
        saveAllCaches();
    }

private:
    void serializePendingCaches(const std::vector<Ref<MobileCachable>>& models,
                                const std::optional<SyncParams>&) override {
        store(models);
    }
};

}
