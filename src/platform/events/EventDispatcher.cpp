/*
 * Keeps a channel of listeners for each event and sends events through them, down from the
 * outermost ancestor, to the target and back up. Lists are copied, altered and swapped in, so a
 * listener may add or remove others while a dispatch is running. Channels go when their last
 * listener does, and listenersChanged() is called when an event gains its first listener or loses
 * its last.
 */
#include "platform/events/EventDispatcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace quarrow::inline platform {

struct EventDispatcher::Registration {
    Listener listener;
    ListenOptions options;
    /// A once-listener can be in the snapshots of nested dispatches, and must still run only once.
    bool spent = false;
};

/// The listeners of one event. The list is replaced, never changed, so that a dispatch can hold on to it.
struct EventDispatcher::Channel {
    using List = std::vector<std::shared_ptr<Registration>>;

    std::uint64_t id;
    // An own copy, because an EventName only borrows its text.
    std::string name;
    std::shared_ptr<const List> list;
};

void Event::throwWrongPayload() const {
    throw std::logic_error(
        fmt::format("The event \"{}\" carries another payload than its listener takes", _type.name()));
}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(const EventName& type, const Listener& listener, ListenOptions options) {
    auto channel = std::ranges::find(_channels, type.id(), &Channel::id);
    if (channel == _channels.end()) {
        channel = _channels.insert(channel, {type.id(), std::string(type.name()), std::make_shared<Channel::List>()});
    }

    Channel::List list = *channel->list;
    // Emptied listeners are dropped first, so that they neither block a new one nor keep it from
    // counting as the first.
    std::erase_if(list, [](const auto& entry) { return !entry->listener; });
    // Priority and the other options are not compared: adding the same listener again with a new
    // priority changes nothing.
    if (std::ranges::any_of(list, [&](const auto& entry) {
            return entry->listener == listener && entry->options.capture == options.capture;
        })) {
        return;
    }

    const bool isFirst = list.empty();
    // The place is before the first lower priority, so equals run in the order they were added:
    // with 5 and 0 present, another 5 goes between them.
    const auto place =
        std::ranges::find_if(list, [&](const auto& entry) { return entry->options.priority < options.priority; });
    list.insert(place, std::make_shared<Registration>(options.retain ? listener.retained() : listener, options));
    channel->list = std::make_shared<Channel::List>(std::move(list));
    if (isFirst) {
        listenersChanged(type);
    }
}

void EventDispatcher::removeListener(const EventName& type, const Object* owner, const MethodId& method) {
    removeWhere([&](const Channel& channel, const Registration& entry) {
        return channel.id == type.id() && entry.listener.owner() == owner &&
               entry.listener.method().sameMethodAs(method);
    });
}

void EventDispatcher::off(const EventName& type, const Weak<const Object>& owner) {
    removeWhere([&](const Channel& channel, const Registration& entry) {
        return channel.id == type.id() && entry.listener.owner() == owner.object();
    });
}

void EventDispatcher::offAll(const Weak<const Object>& owner) {
    removeWhere([&](const Channel&, const Registration& entry) { return entry.listener.owner() == owner.object(); });
}

void EventDispatcher::removeListeners(const EventName& type) {
    removeWhere([&](const Channel& channel, const Registration&) { return channel.id == type.id(); });
}

void EventDispatcher::removeAllListeners() {
    removeWhere([](const Channel&, const Registration&) { return true; });
}

// Works in three steps: swap in the shortened lists, erase the empty channels, then report. The
// reports come last, when the channels are settled, and use copied names because the channels that
// held them are gone. Emptied listeners are cleared from all channels along the way, whatever the
// condition.
void EventDispatcher::removeWhere(const std::function<bool(const Channel&, const Registration&)>& matches) {
    std::vector<std::string> emptied;
    for (Channel& channel : _channels) {
        const auto goes = [&](const auto& entry) { return !entry->listener || matches(channel, *entry); };
        if (std::ranges::any_of(*channel.list, goes)) {
            auto kept = std::make_shared<Channel::List>(*channel.list);
            std::erase_if(*kept, goes);
            channel.list = kept;
            if (kept->empty()) {
                emptied.push_back(channel.name);
            }
        }
    }
    std::erase_if(_channels, [](const Channel& channel) { return channel.list->empty(); });
    for (const std::string& name : emptied) {
        listenersChanged(EventName(name));
    }
}

bool EventDispatcher::hasListener(const EventName& type) const {
    const auto channel = std::ranges::find(_channels, type.id(), &Channel::id);
    return channel != _channels.end() &&
           std::ranges::any_of(*channel->list, [](const auto& entry) { return bool(entry->listener); });
}

// The copy keeps the type and the payload pointer but starts with clear flags, so stopping or
// preventing it here leaves the original untouched. It goes to this object alone, and the result
// is false if a listener prevented the default.
bool EventDispatcher::relay(const Event& event) {
    Event copy = event;
    copy._stopped = copy._stoppedAtOnce = copy._defaultPrevented = false;
    return send(copy, false);
}

bool EventDispatcher::send(Event& event, bool bubbles) {
    event._target = this;
    event._bubbles = bubbles;

    // The way is fixed before the first listener runs. No object on it can be destroyed until the dispatch is over.
    std::vector<EventDispatcher*> ancestors;
    // Without bubbling there are no ancestors, hence no capture phase either. For an icon in a
    // panel on a stage the list is panel, stage: capture runs it backwards, bubbling forwards.
    for (EventDispatcher* parent = bubbles ? eventParent() : nullptr; parent; parent = parent->eventParent()) {
        ancestors.push_back(parent);
    }

    std::for_each(ancestors.rbegin(), ancestors.rend(), [&](auto* next) { next->deliver(event, EventPhase::Capture); });
    deliver(event, EventPhase::Target);
    std::for_each(ancestors.begin(), ancestors.end(), [&](auto* next) { next->deliver(event, EventPhase::Bubble); });
    return !event.defaultPrevented();
}

void EventDispatcher::deliver(Event& event, EventPhase phase) {
    const auto channel = std::ranges::find(_channels, event.type().id(), &Channel::id);
    // A plain stop takes effect here, between objects, while the loop below checks only for the
    // immediate one.
    if (event.stopped() || channel == _channels.end()) {
        return;
    }
    event._currentTarget = this;
    event._phase = phase;

    // Holds the list while listeners replace it. One added meanwhile waits for the next dispatch,
    // and one removed meanwhile is still called in this one. The channel itself may be erased, so
    // it is not used after this line.
    const auto snapshot = channel->list;
    for (const auto& entry : *snapshot) {
        if (event._stoppedAtOnce) {
            break;
        }
        // Capture listeners run only on ancestors, and are passed over on the target itself.
        if (entry->spent || entry->options.capture != (phase == EventPhase::Capture)) {
            continue;
        }
        if (entry->options.once) {
            // Marked and removed before the call, so a nested dispatch of the same event skips it,
            // and the listener can add itself again.
            entry->spent = true;
            removeWhere([](const Channel&, const Registration& other) { return other.spent; });
        }
        entry->listener(event);
    }
}

void EventDispatcher::dispose() {
    // Listeners go first, so listenersChanged() still runs ahead of the base class's disposal.
    removeAllListeners();
    Object::dispose();
}

}
