#pragma once

#include "platform/core/Json.h"

#include <stdexcept>
#include <string_view>

namespace quarrow::inline domain {

/// The game data is unusable; the message says why.
class GameDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The owner of one top-level field of the game data file.
class IStaticDataModule {
public:
    virtual ~IStaticDataModule() = default;

    [[nodiscard]] virtual std::string_view field() const = 0;
    /// Builds the module's records from the field's value.
    virtual void initialize(const Json& value) = 0;
};

}
