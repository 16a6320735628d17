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
    static Ref<LocalStore> open(std::string name, std::string path = "");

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
