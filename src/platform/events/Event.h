#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <string_view>

namespace quarrow::inline platform {

class EventDispatcher;

/// The payload of an event that carries none.
struct NoData {};

/// An event's string. Listeners are matched by it alone.
class EventName {
public:
    /// The text is not copied: it must last for as long as the name is used.
    constexpr explicit EventName(std::string_view text) : _text(text) {
        for (const char character : text) {
            _id = (_id ^ static_cast<unsigned char>(character)) * 0x100000001B3;
        }
    }

    constexpr std::string_view name() const { return _text; }
    constexpr std::uint64_t id() const { return _id; }
    constexpr bool operator==(const EventName& other) const { return _id == other._id; }

private:
    std::string_view _text;
    std::uint64_t _id = 0xCBF29CE484222325;
};

/// Pairs an event's string with its payload, which need only be declared here:
///
///     inline constexpr EventType<DigData> DIGG{"digg"};
///
/// Where "no data" differs from "empty data", the payload is a std::optional.
template <class Payload = NoData>
struct EventType : EventName {
    using EventName::EventName;
};

enum class EventPhase { Capture, Target, Bubble };

/// One dispatch in progress. It and its payload exist only until the dispatch returns.
class Event {
public:
    template <class Payload>
    Event(const EventType<Payload>& type, const Payload& payload)
        : _type(type), _payload(&payload), _payloadTag(&TAG<Payload>) {}

    const EventName& type() const { return _type; }
    EventPhase phase() const { return _phase; }
    bool bubbles() const { return _bubbles; }

    /// Where the event was sent, and whose listener is running.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// Empty when the object is not a T.
    template <class T>
    Ref<T> targetAs() const {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    Ref<T> currentTargetAs() const {
        return dynamic_cast<T*>(_currentTarget);
    }

    /// Null when the event carries something else.
    template <class Payload>
    const Payload* find() const {
        return _payloadTag == &TAG<Payload> ? static_cast<const Payload*>(_payload) : nullptr;
    }

    /// Throws when two constants share a string but not a payload, and meet on one dispatcher.
    template <class Payload>
    const Payload& data() const {
        if (_payloadTag != &TAG<Payload>) {
            throwWrongPayload();
        }
        return *static_cast<const Payload*>(_payload);
    }

    /// The current target's other listeners still run; no further object is reached.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
    bool stopped() const { return _stopped; }

    void preventDefault() { _defaultPrevented = true; }
    bool defaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    /// Its address stands for the payload's type, which typeid could not do for a type that is only declared.
    template <class Payload>
    static constexpr char TAG = 0;

    [[noreturn]] void throwWrongPayload() const;

    EventName _type;
    const void* _payload;
    const char* _payloadTag;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    EventPhase _phase = EventPhase::Target;
    bool _bubbles = false;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _defaultPrevented = false;
};

}
