/*
 * Registers this game's event classes with the shared factory and holds the few payload readers
 * that need more than the raw JSON. Once init has run, createServerEvent can build these classes
 * from an answer.
 */
#include "domain/analytics/server/ServerEventTypes.h"

#include "domain/analytics/server/GenericServerEventTypes.h"
#include "domain/analytics/server/ServerEventsFactory.h"
#include "domain/economy/MobileRewardFactory.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void ServerEventTypes::init() {
    ServerEventsFactory& factory = ServerEventsFactory::instance();
    factory.registerClasses<SynchroEvent, MessageCenterEvent, FriendsInfoEvent, FriendsMapsEvent, FriendsProgressEvent,
                            VgDataEvent, PromoDataEvent, RewardAcceptedServerEvent, OnceChanceDataEvent,
                            FriendsBonusProgressEvent, FriendsBonusMapsEvent, BonusEpisodesEvent>();
    GenericServerEventTypes::init();
}

// Sums three lists: 2 rewards, no pending ones and 3 messages give 5. A null list counts as 0.
int MessageCenterEvent::messageCount() const {
    std::size_t count = 0;
    for (const std::string_view list : {"rewards", "pending_rewards", "messages"}) {
        count += json::field(params(), list).size();
    }
    return static_cast<int>(count);
}

// A name that gives no text is kept as an empty string, so its uid still appears in the map.
std::map<std::string, std::string> FriendsInfoEvent::uidToName() const {
    std::map<std::string, std::string> names;
    for (const auto& [uid, name] : data().items()) {
        names[uid] = json::text(name).value_or("");
    }
    return names;
}

RewardAcceptedServerEvent::RewardAcceptedServerEvent(const Json& params) : ParamsEvent(params) {
    // The reward is converted once, here; without the key `_reward` stays empty, and callers of
    // reward() must test for that.
    if (json::has(params, "reward")) {
        _reward = CanvasTypeToMobileReward::fromCanvasObject(json::field(params, "reward"));
    }
}

}
