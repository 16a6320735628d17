#pragma once

#include "domain/analytics/server/ServerEvent.h"

#include <map>
#include <set>

namespace quarrow::inline domain {

/// Turns the event objects of an answer into events of the classes registered for their types.
class ServerEventsFactory {
public:
    static ServerEventsFactory& instance();

    /// Throws when the type is registered in any other way.
    template <class EventClass>
    void registerClass(std::string_view type = EventClass::TYPE) {
        add(std::string(type), &EventClass::fromEventObject);
    }
    template <class... EventClasses>
    void registerClasses() {
        (registerClass<EventClasses>(), ...);
    }
    /// For a type whose events are of the default class. Throws when it is registered already.
    void registerType(std::string_view type);
    template <class EventClass>
    void registerDefaultServerEventClass() {
        _makeDefault = &makeTyped<EventClass>;
    }

    /// Throws for an unknown type, and for params that the type's class cannot use.
    Ref<ServerEvent> createServerEvent(const Json& object, double ts) const;

private:
    using Builder = Ref<ServerEvent> (*)(const Json& params, double ts);

    template <class EventClass>
    static Ref<ServerEvent> makeTyped(const std::string& type, const Json& params) {
        return make<EventClass>(type, params);
    }

    void add(const std::string& type, Builder builder);

    std::map<std::string, Builder> _builders;
    std::set<std::string> _defaultTypes;
    decltype(&makeTyped<ServerEvent>) _makeDefault = &makeTyped<ServerEvent>;
};

}
