#include "platform/storage/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline platform {
namespace {

struct OpenStores {
    std::map<StoreKey, Ref<LocalStore>> byKey;
};

/// A text that is no record is kept under a free name, since the next flush would overwrite it.
void keepDamaged(StoreBackend& backend, const StoreKey& key, const std::string& text) {
    StoreKey aside = key;
    std::optional<std::string> taken;
    int number = 0;
    do {
        aside.name = fmt::format("{}.damaged-{}", key.name, ++number);
        taken = backend.read(aside);
    } while (taken && taken != text);

    if (!backend.write(aside, text)) {
        throw StorageError(fmt::format("the store \"{}\" is damaged and cannot be set aside", key.name));
    }
    Log::warning(fmt::format("The store \"{}\" was damaged; it has been kept as \"{}\".", key.name, aside.name));
}

Json readRecord(const StoreKey& key) {
    StoreBackend& backend = Storage::instance().backend();
    if (const auto text = backend.read(key)) {
        if (auto record = json::parse(*text); record && record->is_object()) {
            return std::move(*record);
        }
        keepDamaged(backend, key, *text);
    }
    return Json::object();
}

}

Ref<LocalStore> LocalStore::open(std::string name, std::string path) {
    const StoreKey key{std::move(name), std::move(path)};
    Ref<LocalStore>& store = Runtime::get<OpenStores>().byKey[key];
    if (!store) {
        store = make<LocalStore>(key, readRecord(key));
    }
    return store;
}

LocalStore::LocalStore(StoreKey key, Json data)
    : _key(std::move(key)), _data(std::make_unique<Json>(std::move(data))) {}

LocalStore::~LocalStore() = default;

bool LocalStore::has(std::string_view field) const {
    return json::has(*_data, field);
}

const Json& LocalStore::get(std::string_view field) const {
    return json::field(*_data, field);
}

void LocalStore::set(const std::string& field, Json value) {
    (*_data)[field] = std::move(value);
}

void LocalStore::remove(const std::string& field) {
    _data->erase(field);
}

bool LocalStore::flush() {
    return Storage::instance().backend().write(_key, json::write(*_data));
}

}
