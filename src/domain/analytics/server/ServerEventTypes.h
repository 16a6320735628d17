/*
 * Declares one class per server event type, each tied by its TYPE to the text in the "event" field
 * of an answer. ServerEventTypes::init hands the classes to ServerEventsFactory, which takes TYPE
 * as the key and the class's fromEventObject as the builder. Classes on ParamsEvent work from
 * params(), those on DataEvent from data(); some offer the other accessor too, as another way to
 * the same JSON. A new class here can be created from an answer only after it is also registered.
 */
#pragma once

#include "domain/analytics/server/ServerEvent.h"
#include "domain/economy/MobileReward.h"
#include "platform/events/Event.h"

#include <map>

// The server events that are this game's own.
namespace quarrow::inline domain {

namespace ServerEventTypes {
/// Registers these events and the generic ones, once in a run.
void init();
}

class SynchroEvent final : public ParamsEvent<SynchroEvent> {
public:
    // Has to equal the server's text exactly, case included, since the factory looks it up as it
    // is; a mismatch makes createServerEvent throw.
    static constexpr std::string_view TYPE = "synchro";
    using ParamsEvent::ParamsEvent;
};

class MessageCenterEvent final : public ParamsEvent<MessageCenterEvent> {
public:
    static constexpr std::string_view TYPE = "message_center";
    using ParamsEvent::ParamsEvent;

    /// The rewards, pending rewards and messages together.
    int messageCount() const;
};

class FriendsInfoEvent final : public DataEvent<FriendsInfoEvent> {
public:
    static constexpr std::string_view TYPE = "friends_info";
    using DataEvent::DataEvent;

    // Builds a new map on each call, ordered by uid; keep the result when it is needed repeatedly.
    std::map<std::string, std::string> uidToName() const;
};

class FriendsMapsEvent final : public ParamsEvent<FriendsMapsEvent> {
public:
    static constexpr std::string_view TYPE = "friends_maps";
    using ParamsEvent::ParamsEvent;
};

class FriendsProgressEvent final : public ParamsEvent<FriendsProgressEvent> {
public:
    static constexpr std::string_view TYPE = "friends_progress";
    using ParamsEvent::ParamsEvent;
};

class VgDataEvent final : public ParamsEvent<VgDataEvent> {
public:
    static constexpr std::string_view TYPE = "vg_data";
    using ParamsEvent::ParamsEvent;

    // The same object as params(), not a copy, so the reference lives no longer than the event
    // does.
    const Json& data() const { return params(); }
};

class PromoDataEvent final : public ParamsEvent<PromoDataEvent> {
public:
    static constexpr std::string_view TYPE = "promo_data";
    using ParamsEvent::ParamsEvent;

    const Json& data() const { return params(); }
};

class RewardAcceptedServerEvent final : public ParamsEvent<RewardAcceptedServerEvent> {
public:
    static constexpr std::string_view TYPE = "reward_accepted";
    // Written out instead of inherited because the reward has to be read from params while the
    // event is being built.
    explicit RewardAcceptedServerEvent(const Json& params);

    const std::optional<MobileReward>& reward() const { return _reward; }

private:
    // Set in the constructor only, and empty when the event came without a reward.
    std::optional<MobileReward> _reward;
};

class OnceChanceDataEvent final : public DataEvent<OnceChanceDataEvent> {
public:
    static constexpr std::string_view TYPE = "once_chance_data";
    using DataEvent::DataEvent;
};

class FriendsBonusProgressEvent final : public DataEvent<FriendsBonusProgressEvent> {
public:
    static constexpr std::string_view TYPE = "friends_bonus_progress";
    using DataEvent::DataEvent;

    // Code that reads any event through params() gets the data here. data() must therefore not be
    // built on params(), or the two would call each other without end.
    const Json& params() const override { return data(); }
};

class FriendsBonusMapsEvent final : public DataEvent<FriendsBonusMapsEvent> {
public:
    static constexpr std::string_view TYPE = "friends_bonus_maps";
    using DataEvent::DataEvent;

    const Json& params() const override { return data(); }
};

class BonusEpisodesEvent final : public DataEvent<BonusEpisodesEvent> {
public:
    static constexpr std::string_view TYPE = "bonus_episodes";
    using DataEvent::DataEvent;

    // Built from TYPE, so the key for listeners and the server's name for the event cannot drift
    // apart.
    static constexpr EventType<Ref<BonusEpisodesEvent>> BONUS_EPISODES{TYPE};
};

}
