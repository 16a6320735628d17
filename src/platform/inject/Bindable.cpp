/*
 * Connects a source to the main loop's frame signal while a change is pending, and passes the
 * change on from there.
 */
#include "platform/inject/Bindable.h"

#include "platform/core/MainLoop.h"

namespace quarrow::inline platform {

void BindingSource::markChanged() {
    MainLoop::instance().frame.connect({this, &BindingSource::announce}, FramePriority::BINDINGS);
}

void BindingSource::announce() {
    MainLoop& loop = MainLoop::instance();
    // Disconnected before the observers run, so that a change made by one of them connects again
    // and is not lost.
    loop.frame.disconnectAll(this);
    changed.forEach([&](const Callback<>& observer) { loop.guard([&] { observer(); }); });
}

}
