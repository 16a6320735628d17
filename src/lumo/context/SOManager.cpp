/*
 * Opens and writes local stores, turning a StorageError or a failed write into the storage
 * warning, and lets StoredRecord carry on in memory when there is no store.
 */
#include "lumo/context/SOManager.h"

#include "lumo/context/TamselConfig.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline lumo {

Ref<LocalStore> SOManager::getLocal(std::string name, std::string path) {
    try {
        return LocalStore::open(std::move(name), std::move(path));
    } catch (const StorageError&) {
        showWarning();
        return nullptr;
    }
}

bool SOManager::flush(const Ref<LocalStore>& store) {
    // No store means nothing to write, which counts as success and shows no second warning.
    if (store && !store->flush()) {
        showWarning();
        return false;
    }
    return true;
}

void SOManager::showWarning() {
    TamselConfig::instance().triggerMemoryError();
}

StoredRecord::StoredRecord(std::string name, std::string path)
    : _store(SOManager::getLocal(std::move(name), std::move(path))), _standIn(std::make_shared<Json>(Json::object())) {}

Json& StoredRecord::data() const {
    return _store ? _store->data() : *_standIn;
}

void StoredRecord::write(const std::string& field, Json value) {
    data()[field] = std::move(value);
    flush();
}

void StoredRecord::flush() const {
    SOManager::flush(_store);
}

}
