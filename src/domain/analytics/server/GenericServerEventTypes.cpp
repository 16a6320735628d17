/*
 * Registers the general event classes with ServerEventsFactory and builds the purchase and
 * condition events from their JSON. A purchase parses its price once and answers from it how much
 * was spent in each currency. A condition event is built only when there is a condition to hold.
 */
#include "domain/analytics/server/GenericServerEventTypes.h"

#include "domain/analytics/server/ServerEventsFactory.h"
#include "domain/economy/Price.h"
#include "domain/economy/PriceFactory.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// No price, or a price with no part in this currency, counts as 0 spent.
int spentIn(std::string_view currency, const Ref<Price>& price) {
    const Ref<Price> part = price ? price->ofType(currency) : nullptr;
    return part ? part->value() : 0;
}

// Runs in the initializer list, so a ConditionEvent without a condition never comes into being.
BaseCondition required(const std::optional<BaseCondition>& condition) {
    if (!condition) {
        throw std::invalid_argument("condition cannot be null");
    }
    return *condition;
}

}

// Has to run before the factory is asked for these types.
void GenericServerEventTypes::init() {
    ServerEventsFactory& factory = ServerEventsFactory::instance();
    factory.registerDefaultServerEventClass<ServerEvent>();
    factory.registerClasses<CallJSEvent, VirtualGoodBought, VirtualGoodInitiated, PPLow, GPLow, PricingLow>();
    // Registered by name alone, with no class of its own, so the default class set above serves
    // it.
    factory.registerType(VIRTUAL_GOOD_CANCEL);
    factory.registerClasses<LevelUp, CollectionSecured, ConditionEvent, Unlocked, ViralityEvent, ViralityTrackedEvent,
                            OutOfDateEvent>();
}

// The raw params go along with the parsed values because the ServerEvent constructor reads
// virality and rewards from them. A type or id that yields no integer becomes 0.
Ref<ServerEvent> VirtualGoodBought::fromEventObject(const Json& params, double) {
    return make<VirtualGoodBought>(
        json::integer(json::field(params, "type")).value_or(0), json::integer(json::field(params, "id")).value_or(0),
        PriceFactory::instance().parseJsonObj(json::field(params, "pricing")), SharedJson(params));
}

int VirtualGoodBought::ppSpent() const {
    return spentIn(Price::PP_PRICE_NAME, _price);
}

int VirtualGoodBought::gpSpent() const {
    return spentIn(Price::GP_PRICE_NAME, _price);
}

// Hands on the parsed price and does not parse the pricing again. The params are read again, so
// the copy gets reward objects of its own.
Ref<ServerEvent> VirtualGoodBought::clone() const {
    return make<VirtualGoodBought>(_virtualGoodType, _itemId, _price, SharedJson(params()));
}

// Only null gives no condition. An object without a name still gives one, with an empty name, and
// ConditionEvent accepts it.
std::optional<BaseCondition> BaseCondition::fromObject(const Json& object) {
    if (object.is_null()) {
        return std::nullopt;
    }
    return BaseCondition{SharedJson(json::field(object, FIELD_REQUISITE)),
                         json::text(json::field(object, "name")).value_or("")};
}

std::string BaseCondition::toString() const {
    return "BaseCondition(name=" + name + ", requisite=" + json::write(requisite.get()) + ")";
}

ConditionEvent::ConditionEvent(const std::optional<BaseCondition>& condition, std::string_view type)
    : ServerEvent(type), _condition(required(condition)) {}

Ref<ServerEvent> ConditionEvent::fromEventObject(const Json& params, double) {
    return make<ConditionEvent>(BaseCondition::fromObject(params));
}

Ref<ServerEvent> Unlocked::fromEventObject(const Json& params, double) {
    return make<Unlocked>(BaseCondition::fromObject(params));
}

}
