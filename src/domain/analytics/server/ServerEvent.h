#pragma once

#include "domain/analytics/server/SharedJson.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline domain {

class IReward;

/// What the server would have the player share.
struct ViralityInfo {
    static constexpr std::string_view FIELD_VIRALITY = "virality";
    static constexpr std::string_view FIELD_CHANNEL = "channel";
    static constexpr const char* CHANNEL_PUBLISH = "publish";

    static std::optional<ViralityInfo> fromObject(const Json& object);

    bool isPublish() const { return channel == CHANNEL_PUBLISH; }

    std::string method;
    SharedJson args;
    std::optional<std::string> channel = CHANNEL_PUBLISH;
};

class IRewarder {
public:
    /// An entry is empty for a reward of an unknown type.
    using Rewards = std::optional<std::vector<Ref<IReward>>>;

    virtual ~IRewarder() = default;
    virtual const Rewards& rewards() const = 0;
};

/// One thing that a server's answer says. It is dispatched as the payload of an event of its type.
class ServerEvent : public Object, public IRewarder {
public:
    static constexpr std::string_view FIELD_REWARDS = "rewards";

    explicit ServerEvent(std::string_view type) : _type(type) {}
    ServerEvent(std::string_view type, const Json& params);

    const std::string& type() const { return _type; }
    virtual const Json& params() const { return _params.get(); }
    const std::optional<ViralityInfo>& viralityInfo() const { return _viralityInfo; }
    const Rewards& rewards() const override { return _rewards; }

    virtual Ref<ServerEvent> clone() const { return make<ServerEvent>(_type, params()); }
    bool Equals(const ServerEvent& other) const { return _type == other._type; }
    virtual std::string toString() const;

private:
    std::string _type;
    SharedJson _params;
    std::optional<ViralityInfo> _viralityInfo;
    Rewards _rewards;
};

/// The base of an event class `Self` that names its TYPE and has its params read for virality and rewards.
template <class Self>
class ParamsEvent : public ServerEvent {
public:
    explicit ParamsEvent(const Json& params) : ServerEvent(Self::TYPE, params) {}

    static Ref<ServerEvent> fromEventObject(const Json& params, double /*ts*/) { return make<Self>(params); }
    Ref<ServerEvent> clone() const override { return make<Self>(params()); }
};

/// The base of an event class `Self` that names its TYPE and keeps its params to itself, as `data`.
template <class Self>
class DataEvent : public ServerEvent {
public:
    DataEvent() : ServerEvent(Self::TYPE) {}
    explicit DataEvent(const Json& data) : ServerEvent(Self::TYPE), _data(data) {}

    static Ref<ServerEvent> fromEventObject(const Json& params, double /*ts*/) { return make<Self>(params); }
    Ref<ServerEvent> clone() const override { return make<Self>(data()); }
    const Json& data() const { return _data.get(); }

private:
    SharedJson _data;
};

}
