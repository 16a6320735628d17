#pragma once

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace quarrow::inline domain {

class CacheSerizalizer;

/// A piece of the player's state that outlives a run, stored under its key. A subclass sets its own fields in its
/// constructor; construct() then calls init(), registers the model and loads what is stored.
class MobileCachable : public EventDispatcher {
public:
    /// The model has been loaded, or has nothing to load. It sends CommonEvent::CHANGE when saved without a serializer,
    /// and each time its serializer has written.
    static constexpr EventType<> INIT{"init"};

    /// What that means is the serializer's choice: a write at once, or at the next sync point.
    void save();

    /// Puts the model into its state before anything is loaded.
    virtual void init() = 0;
    virtual std::string key() const = 0;
    virtual void fromObject(const Json& value) = 0;
    /// Null, the default, is never written.
    virtual Json toObject() const;
    /// For the developer tools: loads the value and has it written.
    virtual void fromAdmin(const Json& value);

    /// Empty for a model that lives in memory only.
    Ref<CacheSerizalizer> serializer() const { return _serializer; }

    /// Shown by the developer tools.
    bool encoded = true;
    virtual bool isForceUpdateCache() const { return forceUpdateCache; }

protected:
    explicit MobileCachable(const Ref<CacheSerizalizer>& serializer) : _serializer(serializer) {}

    void construct() override;
    virtual void preSave() {}
    virtual void postSave() {}

    bool forceUpdateCache = false;

private:
    Ref<CacheSerizalizer> _serializer;
};

}
