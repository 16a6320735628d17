#pragma once

#include "lumo/context/IConfigSource.h"

#include <memory>

namespace quarrow::inline lumo {

struct ConfigSourceOptions {
    /// A missing key gives the default of its type (-1 for a signed integer), not just zero or nothing.
    bool useDefaultValue = false;
    /// A record from type name to default, in place of the built-in one.
    std::shared_ptr<const Json> defaults = {};
    /// No warnings at all.
    bool dropStrictCheck = false;
    /// Warn of values of the wrong type. Honoured only with the developer tools on.
    bool strictTypeCheck = false;
};

/// A configuration source over a JSON record. Values of another type are converted.
class ObjectConfigSource final : public IConfigSource {
public:
    explicit ObjectConfigSource(const Json& record, ConfigSourceOptions options = {});

    bool getBoolean(std::string_view key, bool mandatory = true) const override;
    std::uint32_t getUnsigned(std::string_view key, bool mandatory = true) const override;
    int getSigned(std::string_view key, bool mandatory = true) const;
    double getNumber(std::string_view key, bool mandatory = true) const;
    std::optional<std::string> getString(std::string_view key, bool mandatory = true) const override;
    std::vector<std::string> getFacebookIds(std::string_view key, bool mandatory = true) const override;
    const Json& getArray(std::string_view key, bool mandatory = true) const;
    const Json& getJsonObject(std::string_view key, bool mandatory = true) const override;

    bool hasKey(std::string_view key) const;
    std::vector<std::string> getAllKeys() const override;

private:
    const Json& read(std::string_view key, bool mandatory, std::string_view type) const;
    void checkType(std::string_view key, std::string_view type) const;

    std::shared_ptr<const Json> _record;
    ConfigSourceOptions _options;
};

}
