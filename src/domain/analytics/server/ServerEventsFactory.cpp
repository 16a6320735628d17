/*
 * Keeps two separate registries, types with their own builder and types that use the default
 * class, and creates events from them. Both registering methods check the other registry first, so
 * a type is never in both and the lookup order doesn't affect the result.
 */
#include "domain/analytics/server/ServerEventsFactory.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline domain {

ServerEventsFactory& ServerEventsFactory::instance() {
    return Runtime::get<ServerEventsFactory>();
}

void ServerEventsFactory::add(const std::string& type, Builder builder) {
    // try_emplace keeps an existing builder, and the comparison then decides: the same type with
    // the same builder again is harmless, with another builder it throws and the first stays.
    if (_defaultTypes.contains(type) || _builders.try_emplace(type, builder).first->second != builder) {
        throw std::logic_error(type + "already registered");
    }
}

void ServerEventsFactory::registerType(std::string_view type) {
    const std::string name(type);
    // Stricter than add: even an identical second registration throws.
    if (_builders.contains(name) || !_defaultTypes.insert(name).second) {
        throw std::logic_error("eventName:[" + name + "] must be unique and non-empty");
    }
}

Ref<ServerEvent> ServerEventsFactory::createServerEvent(const Json& object, double ts) const {
    const std::string type = json::text(json::field(object, "event")).value_or("");
    const Json& params = json::field(object, "params");
    if (const auto builder = _builders.find(type); builder != _builders.end()) {
        return builder->second(params, ts);
    }
    if (_defaultTypes.contains(type)) {
        // The default class is looked up at creation, so changing it also affects types registered
        // earlier. It is not given `ts`.
        return _makeDefault(type, params);
    }
    throw std::invalid_argument("ServerEventFactory: unrecognized ServerEvent type: " + type);
}

}
