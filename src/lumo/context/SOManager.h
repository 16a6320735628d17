#pragma once

#include "platform/storage/LocalStore.h"

namespace quarrow::inline lumo {

/// Guarded access to the local stores: whatever fails raises the storage popup, and the game goes on.
namespace SOManager {

/// Empty when the store cannot be opened.
Ref<LocalStore> getLocal(std::string name, std::string path = "");

/// Writes the store, if there is one, and says whether it was written.
bool flush(const Ref<LocalStore>& store);

void showWarning();

}

/// A local store's record, or an empty one that lives in memory when the store cannot be opened.
class StoredRecord {
public:
    StoredRecord(std::string name, std::string path);

    Json& data() const;
    /// Sets a field and writes the whole store.
    void write(const std::string& field, Json value);
    /// Writes the whole store, as data() has left it.
    void flush() const;

private:
    Ref<LocalStore> _store;
    std::shared_ptr<Json> _standIn;
};

}
