/*
 * Passes the stage's additions and removals on to the context, remembering in _shown which objects
 * are under the stage.
 */
#include "platform/inject/ViewWatcher.h"

namespace quarrow::inline platform {

void ViewWatcher::construct() {
    _stage->objectAdded.connect({this, &ViewWatcher::entered});
    _stage->objectRemoved.connect({this, &ViewWatcher::left});
    _stage->on(DisplayEvent::ADDED, this, &ViewWatcher::added, {.capture = true});
}

void ViewWatcher::entered(DisplayObject& view) {
    _shown.insert(&view);
    _context->viewAdded(&view);
}

void ViewWatcher::left(DisplayObject& view) {
    _shown.erase(&view);
    _context->viewRemoved(&view);
}

void ViewWatcher::added(Event& event) {
    // A target that entered() has not seen yet is left to it; one already shown is processed
    // again, which replaces its wiring.
    if (_shown.contains(event.target())) {
        _context->viewAdded(event.target());
    }
}

}
