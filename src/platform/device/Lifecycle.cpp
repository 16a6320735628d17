#include "platform/device/Lifecycle.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"

namespace quarrow::inline platform {

Lifecycle& Lifecycle::instance() {
    return Runtime::get<Lifecycle>();
}

void Lifecycle::setActive(bool active) {
    if (std::exchange(_active, active) != active) {
        dispatch(active ? ACTIVATE : DEACTIVATE);
    }
}

void Lifecycle::invoke(Arguments arguments) {
    _invocations.push_back(std::move(arguments));
    MainLoop::instance().post({this, &Lifecycle::deliverInvocations});
}

void Lifecycle::exit(int status) {
    MainLoop::instance().exit(status);
}

void Lifecycle::close() {
    MainLoop& loop = MainLoop::instance();
    loop.guard([this] { setActive(false); });
    loop.guard([this] { dispatch(EXITING); });
    // What may be told only of durable saves is told before the end, whose last checkpoint then syncs it too. A game
    // whose last saves failed ends with a status that says so.
    bool saved = true;
    loop.guard([&saved] {
        if (Storage* storage = Runtime::find<Storage>()) {
            saved = storage->settle();
        }
    });
    exit(saved ? 0 : SAVES_LOST);
}

void Lifecycle::listenersChanged(const EventName& type) {
    if (type == INVOKE && !_invocations.empty()) {
        MainLoop::instance().post({this, &Lifecycle::deliverInvocations});
    }
}

void Lifecycle::deliverInvocations() {
    while (!_invocations.empty() && hasListener(INVOKE)) {
        const Arguments arguments = std::move(_invocations.front());
        _invocations.erase(_invocations.begin());
        dispatch(INVOKE, arguments);
    }
}

}
