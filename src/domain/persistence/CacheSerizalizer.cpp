#include "domain/persistence/CacheSerizalizer.h"

#include "lumo/context/SOManager.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// The writes that wait for the last WrittenTogether to go.
struct HeldWrites {
    int holders = 0;
    Ref<LocalStore> due;
    /// Every serializer, whose models and batch it writes.
    std::vector<Weak<CacheSerizalizer>> serializers;
    std::vector<Callback<>> afterwards;
    /// What is told whether the write succeeded.
    std::vector<Callback<bool>> outcomes;
    /// What followed a write that failed, such as a disk that was full: it waits for the next write that succeeds.
    std::vector<Callback<>> afterAWrite;
};

/// Writes the store, runs what waited for a write once one succeeds, and says whether this one did.
bool write(const Ref<LocalStore>& store, std::vector<Callback<>> afterwards = {}) {
    HeldWrites& held = Runtime::get<HeldWrites>();
    std::ranges::move(afterwards, std::back_inserter(held.afterAWrite));
    if (!SOManager::flush(store)) {
        return false;
    }
    for (const Callback<>& then : std::exchange(held.afterAWrite, {})) {
        then();
    }
    return true;
}

std::vector<Ref<MobileCachable>> alive(const std::vector<Weak<MobileCachable>>& models) {
    std::vector<Ref<MobileCachable>> result;
    std::ranges::copy_if(models, std::back_inserter(result), [](const auto& model) { return bool(model); });
    return result;
}

}

std::string CacheSerizalizer::dataFileName() {
    // The two layouts record progress differently, so each keeps a save of its own.
    return settingsContext().isSmartLayout ? "smart.current" : "current";
}

CacheSerizalizer::WrittenTogether::WrittenTogether() {
    ++Runtime::get<HeldWrites>().holders;
}

CacheSerizalizer::WrittenTogether::~WrittenTogether() {
    HeldWrites& held = Runtime::get<HeldWrites>();
    if (held.holders == 1) {
        // What waits for a sync point or for a batch's second joins the one write, while the writes are still held.
        std::erase(held.serializers, nullptr);
        for (const Weak<CacheSerizalizer>& serializer : std::vector(held.serializers)) {
            if (serializer) {
                serializer->saveAllCachesNow();
            }
        }
    }
    if (--held.holders > 0) {
        return;
    }
    std::vector<Callback<>> afterwards = std::exchange(held.afterwards, {});
    const std::vector<Callback<bool>> outcomes = std::exchange(held.outcomes, {});
    if (!held.due) {
        for (const Callback<>& then : afterwards) {
            then();
        }
        for (const Callback<bool>& then : outcomes) {
            then(true);
        }
        return;
    }
    const bool written = write(std::exchange(held.due, nullptr), std::move(afterwards));
    // What is handed out once, such as a gift with the mark that it was given, has its checkpoint started at once,
    // rather than within the second.
    Storage::instance().hurry();
    for (const Callback<bool>& then : outcomes) {
        then(written);
    }
}

void CacheSerizalizer::WrittenTogether::afterwards(const Callback<>& then) {
    if (HeldWrites& held = Runtime::get<HeldWrites>(); held.holders > 0) {
        held.afterwards.push_back(then.retained());
    } else {
        then();
    }
}

void CacheSerizalizer::WrittenTogether::whenWritten(const Callback<bool>& then) {
    if (HeldWrites& held = Runtime::get<HeldWrites>(); held.holders > 0) {
        held.outcomes.push_back(then.retained());
    } else {
        then(true);
    }
}

CacheSerizalizer::CacheSerizalizer() : _so(LocalStore::open(dataFileName(), "/")) {}

void CacheSerizalizer::construct() {
    EventDispatcher::construct();
    Runtime::get<HeldWrites>().serializers.emplace_back(this);
}

void CacheSerizalizer::registerCache(const Ref<MobileCachable>& model) {
    std::erase(_caches, nullptr);
    if (!isRegistered(model)) {
        _caches.emplace_back(model);
    }
}

void CacheSerizalizer::saveCache(const Ref<MobileCachable>& model) {
    if (!isRegistered(model)) {
        throw std::logic_error("can't save cache, it doesn't belongs to serizalizer");
    }
    _pendingSaves.emplace_back(model);
}

void CacheSerizalizer::saveAllCaches(const std::optional<SyncParams>& params) {
    if (!_pendingSaves.empty() || params) {
        serializePendingCaches(alive(std::exchange(_pendingSaves, {})), params);
    }
}

void CacheSerizalizer::finishCachesRegistration(const std::optional<SyncParams>&) {
    dispatch(LOADED_EVENT);
}

void CacheSerizalizer::updateFromObject(const Json& record) {
    for (const Ref<MobileCachable>& model : caches()) {
        if (record.contains(model->key())) {
            model->fromObject(record[model->key()]);
        }
    }
}

std::vector<Ref<MobileCachable>> CacheSerizalizer::caches() const {
    return alive(_caches);
}

bool CacheSerizalizer::loadStored(const Ref<MobileCachable>& model) {
    if (!isRegistered(model)) {
        throw std::logic_error("can't load cache, it doesn't belongs to serizalizer");
    }
    const Json stored = json::field(_so->data(), model->key());
    if (!json::truthy(stored)) {
        return false;
    }
    try {
        model->fromObject(stored);
    } catch (const std::exception& error) {
        // One unreadable value must not cost the player the rest of the save, and is kept, as a damaged record is,
        // since the next save writes the model over it.
        warning(fmt::format("Unreadable saved value \"{}\": {}; {}", model->key(), error.what(),
                            keptAside(model->key(), stored)));
        model->init();
    }
    return true;
}

std::string CacheSerizalizer::keptAside(const std::string& key, const Json& value) const {
    try {
        const StoreKey aside =
            LocalStore::keepAside({fmt::format("{}.{}", _so->key().name, key), _so->key().path}, json::write(value));
        return fmt::format("it has been kept as \"{}\"", aside.name);
    } catch (const StorageError& error) {
        return fmt::format("it cannot be kept: {}", error.what());
    }
}

void CacheSerizalizer::store(const std::vector<Ref<MobileCachable>>& models) {
    for (const Ref<MobileCachable>& model : models) {
        if (Json value = model->toObject(); !value.is_null()) {
            _so->data()[model->key()] = std::move(value);
        }
    }
    if (HeldWrites& held = Runtime::get<HeldWrites>(); held.holders > 0) {
        held.due = _so;
    } else {
        write(_so);
    }
    // What shows the saved values, the developers' console, reads them again.
    dispatch(SAVED_EVENT);
}

bool CacheSerizalizer::isRegistered(const Ref<MobileCachable>& model) const {
    return std::find(_caches.begin(), _caches.end(), model) != _caches.end();
}

}
