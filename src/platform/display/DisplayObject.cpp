/*
 * Ties a display object to its parent, its stage and the main loop. Events climb through the
 * parent, and the root tells which stage the object is under. Entering and leaving a stage set and
 * clear `_announcedOn`, which the GPU frame event consults before it is sent. The main loop is
 * connected while there are listeners for a frame event.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"
#include "platform/display/private/DisplayObjectExtras.h"

namespace quarrow::inline platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Ref<Sprite> DisplayObject::parent() const {
    return _parent;
}

Ref<DisplayObject> DisplayObject::root() {
    return _parent ? _parent->root() : this;
}

Ref<Stage> DisplayObject::stage() {
    return root().as<Stage>();
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(this);
    }
}

void DisplayObject::removeAndDispose() {
    removeFromParent();
    dispose();
}

void DisplayObject::dispose() {
    if (_extras) {
        _extras->layer = {};
    }
    EventDispatcher::dispose();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::enterStage(Stage& stage) {
    _announcedOn = &stage;
    stage.objectAdded.emit(*this);
    // A handler of objectAdded may have taken the object off again, which clears `_announcedOn`;
    // the event would then be untrue.
    if (_announcedOn) {
        dispatch(DisplayEvent::ADDED_TO_STAGE);
    }
}

void DisplayObject::leaveStage() {
    // Cleared before anything is sent, so handlers already find the object off the stage. The
    // stage must still exist here.
    const Ref<Stage> stage = std::exchange(_announcedOn, nullptr);
    stage->objectRemoved.emit(*this);
    dispatch(DisplayEvent::REMOVED_FROM_STAGE);
}

void DisplayObject::listenersChanged(const EventName& type) {
    const bool isClassic = type == DisplayEvent::ENTER_FRAME;
    if (!isClassic && type != DisplayEvent::GPU_FRAME) {
        return;
    }
    // The same object and method make up the callback both times, so disconnect names what connect
    // added.
    const Callback<double> sender{this, isClassic ? &DisplayObject::sendEnterFrame : &DisplayObject::sendGpuFrame};
    if (hasListener(type)) {
        MainLoop::instance().frame.connect(sender);
    } else {
        MainLoop::instance().frame.disconnect(sender);
    }
}

void DisplayObject::sendEnterFrame(double seconds) {
    dispatch(DisplayEvent::ENTER_FRAME, seconds);
}

void DisplayObject::sendGpuFrame(double seconds) {
    if (const auto scene = _announcedOn.as<GpuStage>(); scene && scene->isRunning()) {
        dispatch(DisplayEvent::GPU_FRAME, seconds);
    }
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

const DisplayObject::Extras& DisplayObject::extrasOrDefaults() const {
    static const Extras DEFAULTS;
    return _extras ? *_extras : DEFAULTS;
}

}
