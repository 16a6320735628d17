/*
 * Declares the events a server's answer can carry and the typed readers for their JSON. Those
 * built on ParamsEvent hand the JSON to ServerEvent, which looks in it for virality and rewards.
 * Those built on DataEvent keep it in data(), and report neither. Each class names its TYPE and
 * has a static fromEventObject, inherited or its own, that builds it. The purchase and condition
 * events write their own because they parse the JSON into fields first.
 */
#pragma once

#include "domain/analytics/server/ServerEvent.h"

// The server events that are not particular to this game.
namespace quarrow::inline domain {

// The declaration is enough here, since this header only passes Ref<Price> around. The source file
// includes the full type to call it.
class Price;

namespace GenericServerEventTypes {

/// Its events are plain ServerEvents.
inline constexpr std::string_view VIRTUAL_GOOD_CANCEL = "virtual_good_cancel";
/// These two are not registered.
inline constexpr std::string_view ACCEPTED_VIRALITIES = "accepted_viralities";
inline constexpr std::string_view ACCEPTED_REWARD = "accepted_reward";

void init();

}

// Lets a caller read the amount spent without knowing the event's class. The virtual destructor
// allows deletion through this interface.
class IPPSpender {
public:
    virtual ~IPPSpender() = default;
    virtual int ppSpent() const = 0;
};

// Separate from IPPSpender, so that an event can implement either one or, as VirtualGoodBought
// does, both.
class IGpSpender {
public:
    virtual ~IGpSpender() = default;
    virtual int gpSpent() const = 0;
};

class VirtualGoodBought final : public ServerEvent, public IPPSpender, public IGpSpender {
public:
    static constexpr std::string_view TYPE = "virtual_good_bought";

    // The item's type, id and price come from the arguments and are not compared with params. A
    // caller that passes both must keep them consistent.
    VirtualGoodBought(int virtualGoodType, int itemId, const Ref<Price>& price, const SharedJson& params = {})
        : ServerEvent(TYPE, params.get()), _virtualGoodType(virtualGoodType), _itemId(itemId), _price(price) {}
    /// Throws without a price.
    static Ref<ServerEvent> fromEventObject(const Json& params, double ts);

    int virtualGoodtype() const { return _virtualGoodType; }
    int buyableItemId() const { return _itemId; }
    const Ref<Price>& price() const { return _price; }
    int ppSpent() const override;
    int gpSpent() const override;

    Ref<ServerEvent> clone() const override;
    std::string toString() const override { return "VirtualGoodBought"; }

private:
    int _virtualGoodType;
    int _itemId;
    Ref<Price> _price;
};

/// The base of the events that say which currency was short.
template <class Self>
class VirtualGoodBuyFailed : public DataEvent<Self> {
public:
    using DataEvent<Self>::DataEvent;

    // The this-> is needed: data() belongs to a base that depends on Self, and the plain name
    // would not be looked up there. A missing id reads as 0.
    int buyableItemId() const { return json::integer(json::field(this->data(), "id")).value_or(0); }
    int virtualGoodtype() const { return json::integer(json::field(this->data(), "type")).value_or(0); }
};

// A named condition with its requisite kept as raw JSON, which nothing here interprets.
struct BaseCondition {
    static constexpr std::string_view FIELD_REQUISITE = "requisite";

    static std::optional<BaseCondition> fromObject(const Json& object);
    std::string toString() const;

    SharedJson requisite;
    std::string name;
};

// Passes only the type to ServerEvent, so the JSON it was built from is not in params(), and
// virality and rewards are not read. What it knows is in baseCondition().
class ConditionEvent : public ServerEvent {
public:
    static constexpr std::string_view TYPE = "condition";

    /// Throws without a condition.
    explicit ConditionEvent(const std::optional<BaseCondition>& condition, std::string_view type = TYPE);
    static Ref<ServerEvent> fromEventObject(const Json& params, double ts);

    const BaseCondition& baseCondition() const { return _condition; }
    // Passes type() on, because the default argument would turn the copy into a "condition" event
    // whatever this one's type was.
    Ref<ServerEvent> clone() const override { return make<ConditionEvent>(_condition, type()); }
    std::string toString() const override { return "ConditionEvent(condition=" + _condition.toString() + ")"; }

private:
    // Held by value and not as an optional: the constructor has already thrown if there was none,
    // so readers need no check.
    BaseCondition _condition;
};

class Unlocked final : public ConditionEvent {
public:
    static constexpr std::string_view TYPE = "unlocked";

    explicit Unlocked(const std::optional<BaseCondition>& condition) : ConditionEvent(condition, TYPE) {}
    // Needed although the base has one: the inherited function would make a ConditionEvent of type
    // "condition".
    static Ref<ServerEvent> fromEventObject(const Json& params, double ts);

    // Without this override a copy would keep the type "unlocked" but be a plain ConditionEvent,
    // and a cast to Unlocked would fail.
    Ref<ServerEvent> clone() const override { return make<Unlocked>(baseCondition()); }
};

class CallJSEvent final : public DataEvent<CallJSEvent> {
public:
    static constexpr std::string_view TYPE = "proxy_js_call";
    using DataEvent::DataEvent;

    // The whole JSON as it came, with no check of its shape.
    const Json& proxyJSCalls() const { return data(); }
};

class VirtualGoodInitiated final : public ParamsEvent<VirtualGoodInitiated> {
public:
    static constexpr std::string_view TYPE = "virtual_good_initiated";
    using ParamsEvent::ParamsEvent;
};

// This and the next two classes derive from different instances of VirtualGoodBuyFailed, so they
// share no base more specific than ServerEvent. Code that handles every shortage must name each
// class.
class PPLow final : public VirtualGoodBuyFailed<PPLow> {
public:
    static constexpr std::string_view TYPE = "pp_low";
    using VirtualGoodBuyFailed::VirtualGoodBuyFailed;
};

class GPLow final : public VirtualGoodBuyFailed<GPLow> {
public:
    static constexpr std::string_view TYPE = "gp_low";
    using VirtualGoodBuyFailed::VirtualGoodBuyFailed;
};

class PricingLow final : public VirtualGoodBuyFailed<PricingLow> {
public:
    static constexpr std::string_view TYPE = "pricing_low";
    using VirtualGoodBuyFailed::VirtualGoodBuyFailed;
};

class LevelUp final : public ParamsEvent<LevelUp> {
public:
    static constexpr std::string_view TYPE = "xp_level_up";
    using ParamsEvent::ParamsEvent;

    // Read from the params on each call. A missing level gives 0, which cannot be told from a
    // level of 0 that was sent.
    int level() const { return json::integer(json::field(params(), "level")).value_or(0); }
};

class CollectionSecured final : public ParamsEvent<CollectionSecured> {
public:
    static constexpr std::string_view TYPE = "collection_secured";
    using ParamsEvent::ParamsEvent;

    int collectionId() const { return json::integer(json::field(params(), "collection_id")).value_or(0); }
};

class ViralityEvent final : public ParamsEvent<ViralityEvent> {
public:
    static constexpr std::string_view TYPE = "virality";
    using ParamsEvent::ParamsEvent;
};

class ViralityTrackedEvent final : public ParamsEvent<ViralityTrackedEvent> {
public:
    static constexpr std::string_view TYPE = "virality_tracked";
    using ParamsEvent::ParamsEvent;
};

class OutOfDateEvent final : public DataEvent<OutOfDateEvent> {
public:
    static constexpr std::string_view TYPE = "out_of_date";
    using DataEvent::DataEvent;

    // As with the other readers, 0 also stands for a version that is missing or not an integer.
    unsigned serverVersion() const { return json::integer(json::field(data(), "current_version")).value_or(0); }
};

}
