#pragma once

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline domain {

/// Something that is filled from a data object.
class ISyncModule {
public:
    virtual ~ISyncModule() = default;

    virtual void initialize(const Json& data) = 0;
    virtual void update(const Json& data) = 0;
    /// What the module holds, for debugging.
    virtual Json value() const = 0;
};

/// A module that reads one top-level field of its data object.
class SyncModuleBase : public EventDispatcher, public ISyncModule {
public:
    void update(const Json& /*data*/) override {}

    std::string_view field() const { return _field; }
    bool isParsable(const Json& data) const;
    /// The field's value. Throws without a data object and, unless `lateInit`, for an empty value.
    const Json& parseObject(const Json& data) const;
    std::string toString() const;

    bool lateInit = false;

protected:
    explicit SyncModuleBase(std::string_view field) : _field(field) {}

private:
    std::string _field;
};

}
