#pragma once

#include "platform/core/Signal.h"

namespace quarrow::inline lumo {

/// What the loading manager and the game know of the network. This base never holds anything back.
class Registry : public Object {
public:
    enum class Notice {
        /// The device has become connected: whatever was held back may go.
        RELEASE = 1,
        NET_OFF,
        NET_ON,
    };
    using Observer = Callback<Notice>;

    /// The same method of the same owner is registered once.
    void registerObserver(const Observer& observer) { _observers.connect(observer); }
    void unregister(const Observer& observer) { _observers.disconnect(observer); }

    /// Whether remote requests are to be held back.
    virtual bool pooling() const { return false; }

protected:
    void notify(Notice notice) const { _observers.emit(notice); }

private:
    Signal<Notice> _observers;
};

}
