/*
 * Keeps named JSON records in memory, one shared object for each key, and exchanges them with the
 * storage backend as text. Opening a store looks in a table held by the runtime, and reads the
 * backend only on a miss; later reads and changes touch memory alone until a flush. Text that does
 * not parse to a JSON object is first copied under a numbered name, and the store then starts
 * empty.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline platform {
namespace {

// Names are both built and recognised by this mark: with another one, isSetAside would no longer
// know the copies already stored.
constexpr std::string_view ASIDE_MARK = ".damaged-";

struct OpenStores {
    std::map<StoreKey, Ref<LocalStore>> byKey;
};

std::optional<Json> recordOf(const std::string& text) {
    auto record = json::parse(text);
    return record && record->is_object() ? std::move(record) : std::nullopt;
}

/// A text that is no record is kept under a free name, since the next flush would overwrite it.
StoreKey keepDamaged(StoreBackend& backend, const StoreKey& key, const std::string& text) {
    StoreKey aside = key;
    std::optional<std::string> taken;
    int number = 0;
    // A name is free when it holds nothing or this same text, so repeated damage reuses its copy.
    // If "save.damaged-1" holds another text, "save.damaged-2" is tried next.
    do {
        aside.name = fmt::format("{}{}{}", key.name, ASIDE_MARK, ++number);
        taken = backend.read(aside);
    } while (taken && taken != text);

    if (!backend.write(aside, text)) {
        throw DiskFault(fmt::format("the store \"{}\" is damaged and cannot be set aside", key.name));
    }
    return aside;
}

StoreKey keepDamagedRecord(StoreBackend& backend, const StoreKey& key, const std::string& text) {
    StoreKey aside = keepDamaged(backend, key, text);
    Log::warning(fmt::format("The store \"{}\" was damaged; it has been kept as \"{}\".", key.name, aside.name));
    return aside;
}

Json readRecord(const StoreKey& key) {
    StoreBackend& backend = Storage::instance().backend();
    if (const auto text = backend.read(key)) {
        if (auto record = recordOf(*text)) {
            return std::move(*record);
        }
        keepDamagedRecord(backend, key, *text);
    }
    return Json::object();
}

}

// Judged by the name alone, from its last mark on: "save.damaged-12" counts, "save.damaged-" and
// "save.damaged-2b" do not.
bool LocalStore::isSetAside(const StoreKey& key) {
    const std::size_t mark = key.name.rfind(ASIDE_MARK);
    if (mark == std::string::npos) {
        return false;
    }
    const std::string_view number = std::string_view(key.name).substr(mark + ASIDE_MARK.size());
    return !number.empty() && std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
}

StoreKey LocalStore::keepAside(const StoreKey& key, const std::string& text) {
    return keepDamaged(Storage::instance().backend(), key, text);
}

std::optional<StoreKey> LocalStore::setAsideIfDamaged(StoreBackend& backend, const StoreKey& key) {
    const auto text = backend.read(key);
    if (!text || json::isObjectText(*text)) {
        return std::nullopt;
    }
    const StoreKey aside = keepDamagedRecord(backend, key, *text);
    // Emptied only once the copy is written, so a failure at either step leaves the damaged text
    // stored.
    if (!backend.write(key, json::write(Json::object()))) {
        throw DiskFault(fmt::format("the store \"{}\" is damaged and cannot be emptied", key.name));
    }
    return aside;
}

Ref<LocalStore> LocalStore::open(std::string name, std::string path) {
    const StoreKey key{std::move(name), std::move(path)};
    // If reading throws, the slot stays null and the next open reads again.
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

// Removing an absent field changes nothing.
void LocalStore::remove(const std::string& field) {
    _data->erase(field);
}

bool LocalStore::flush() {
    return Storage::instance().write(_key, json::write(*_data));
}

}
