#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/storage/StoreBackend.h"

#include <memory>

namespace quarrow::inline platform {

/// A named JSON record that outlasts the run. Changes stay in memory until flush(); nothing is written at exit.
class LocalStore final : public Object {
public:
    /// The one live store of that name and path, read on first use. Throws StorageError when it cannot be read.
    /// A text that is no record is set aside, and the store is empty.
    static Ref<LocalStore> open(std::string name, std::string path = "");
    /// Sets a stored text that is no record aside under a free name, and empties the store: where it was kept, if it
    /// was damaged. Throws StorageError when the backend cannot be read or written.
    static std::optional<StoreKey> setAsideIfDamaged(StoreBackend& backend, const StoreKey& key);
    /// Whether the store holds a damaged text that was set aside.
    static bool isSetAside(const StoreKey& key);
    /// Keeps a damaged text that was read from the store, such as one value of its record, under a free name beside
    /// it, which the next flush cannot overwrite: where it was kept. Throws StorageError when it cannot be written.
    static StoreKey keepAside(const StoreKey& key, const std::string& text);

    ~LocalStore() override;

    const StoreKey& key() const { return _key; }

    /// Always a JSON object.
    Json& data() { return *_data; }
    const Json& data() const { return *_data; }

    /// Whether the field holds anything but null; false and 0 count.
    bool has(std::string_view field) const;
    /// Null when the field is absent.
    const Json& get(std::string_view field) const;
    void set(const std::string& field, Json value);
    void remove(const std::string& field);

    /// Writes the whole record, durably or not at all. False when it failed; the record is then still in memory.
    bool flush();

private:
    friend Maker;

    LocalStore(StoreKey key, Json data);

    StoreKey _key;
    std::unique_ptr<Json> _data;
};

}
