#pragma once

#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline lumo {

/// Typed reads by key. A mandatory key that is missing raises a warning, never an error.
class IConfigSource {
public:
    virtual ~IConfigSource() = default;

    virtual bool getBoolean(std::string_view key, bool mandatory = true) const = 0;
    virtual std::uint32_t getUnsigned(std::string_view key, bool mandatory = true) const = 0;
    virtual std::optional<std::string> getString(std::string_view key, bool mandatory = true) const = 0;
    virtual std::vector<std::string> getFacebookIds(std::string_view key, bool mandatory = true) const = 0;
    /// Null for none. The reference lasts as long as the source.
    virtual const Json& getJsonObject(std::string_view key, bool mandatory = true) const = 0;
    virtual std::vector<std::string> getAllKeys() const = 0;
};

}
