/*
 * Releases what an object registered while it was being wired. Pre-destroy hooks run first, while
 * handlers and bindings are still connected.
 */
#include "platform/inject/Wiring.h"

namespace quarrow::inline platform {

void Wiring::observe(const Ref<BindingSource>& source, const Callback<>& observer) {
    source->changed.connect(observer);
    _observed.emplace_back(source);
    _needsUndoing = true;
}

void Wiring::finish() {
    _postConstruct.emit();
}

void Wiring::undo() {
    _preDestroy.emit();
    _handlers.clear();
    for (const Weak<BindingSource>& source : _observed) {
        if (source) {
            source->changed.disconnectAll(_subject.object());
        }
    }
    // The classes hooked are not recorded, so the signals of all classes are searched for this
    // subject.
    for (auto* hooks : {&_context._viewAddedHooks, &_context._viewRemovedHooks}) {
        for (auto& [type, signal] : *hooks) {
            signal.disconnectAll(_subject.object());
        }
    }
}

}
