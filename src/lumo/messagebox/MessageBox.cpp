/*
 * Carries one popup from display to disposal, keeping its state and announcing each stage as an
 * event. Display hands the popup to the manager, and the set-up runs when a queue puts it on the
 * stage, which may be much later. Hiding goes through the manager too, which takes the popup out
 * of its queue before it is disposed of. The manager listens to these events, so the state is set
 * before the event that reports it.
 */
#include "lumo/messagebox/MessageBox.h"

#include "lumo/context/GameContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Error.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Quad.h"

namespace quarrow::inline lumo {
namespace {

constexpr double CANCELLED_DISPLAY_MS = 10;

}

void MessageBox::construct() {
    IMessageBox::construct();
    on(DisplayEvent::ADDED_TO_STAGE, this, &MessageBox::checkQueued);
}

ClassicMessageBoxEventWrapper& MessageBox::events() {
    if (!eventWrapper) {
        eventWrapper = make<ClassicMessageBoxEventWrapper>(this);
    }
    return *eventWrapper;
}

bool MessageBox::isFlatPanel() const {
    return TamselConfig::instance().isMobile();
}

void MessageBox::sequence() {
    if (const auto& sequencer = MessageBoxManager::instance().sequencer()) {
        sequencer->addMessageBox(this);
    } else {
        display();
    }
}

bool MessageBox::display(int queueId) {
    if (displayed() || displaying()) {
        return false;
    }
    // Set before the manager is called, as the popup may reach the stage, and even finish its
    // display, within that call.
    _state = State::Displaying;
    once(DisplayEvent::ADDED_TO_STAGE, this, &MessageBox::setUp);
    MessageBoxManager::instance().displayMessageBox(this, queueId);
    return true;
}

void MessageBox::checkQueued() {
    if (_queueId == NO_QUEUE) {
        throw IllegalOperationError(
            "MessageBox cannot be added to the display list directly, use display method instead!");
    }
}

// The backdrop comes first, since the shield registers it as its target and resize stretches it.
// onDisplaying comes last, so a subclass starts its intro on a popup that is already laid out.
void MessageBox::setUp() {
    onCreateOpaqueBg();
    inhibateStageMouseHandling();
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &MessageBox::onRezise);
    if (const Ref<EventDispatcher> root = GameContext::instance().root) {
        root->on(GameContext::RELAYOUT, this, &MessageBox::fitStage);
    }
    resize();
    announce(MessageBoxEvent::EVENT_MSGBOX_DISPLAYING);
    onDisplaying();
}

void MessageBox::onCreateOpaqueBg() {
    const auto backdrop = make<Sprite>();
    backdrop->addChild(make<Quad>(_initBgW, _initBgH, _initBgColor));
    backdrop->setAlpha(_initBgAlpha);
    _opaqueBg = backdrop;
    addChildAt(_opaqueBg, 0);
}

void MessageBox::resize() {
    if (const Ref<Stage> area = stage(); area && _opaqueBg) {
        _opaqueBg->setSize(area->stageWidth(), area->stageHeight());
        _opaqueBg->setPosition(area->position());
    }
}

void MessageBox::onDisplaying() {
    _state = State::Displayed;
    announce(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED);
}

void MessageBox::stealth() {
    _stealthed = true;
    announce(MessageBoxEvent::EVENT_MSGBOX_STEALTH);
}

bool MessageBox::hide() {
    if (_state >= State::Hiding) {
        return false;
    }
    // A popup that waits or plays its intro can't hide yet: the request is kept until it has been
    // displayed, and true means only that it was accepted.
    if (displaying()) {
        once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED, this, &MessageBox::hideSoon);
        return true;
    }
    _state = State::Hiding;
    stopFollowingStage();
    announce(MessageBoxEvent::EVENT_MSGBOX_HIDING);
    onHiding();
    return true;
}

void MessageBox::hideSoon() {
    OneShotTimer::after(CANCELLED_DISPLAY_MS, {this, &MessageBox::hide});
}

void MessageBox::onHiding() {
    // Leaving is neither displayed nor hiding, so the queue controller takes the popup out at
    // once. As Displayed it would be told to hide again, and as Hiding it would cause a warning.
    _state = State::Leaving;
    MessageBoxManager::instance().hideMessageBox(this);
    _state = State::Hidden;
    announce(MessageBoxEvent::EVENT_MSGBOX_HIDDEN);
    dispose();
}

void MessageBox::setBlur(bool blur) {
    if (_opaqueBg) {
        addChildAt(_opaqueBg, blur ? numChildren() : 0);
    }
}

void MessageBox::inhibateStageMouseHandling() {
    if (_eventShield) {
        _eventShield->registerTarget(_opaqueBg, eventShieldCallback());
    }
}

void MessageBox::activateStageMouseHandling() {
    if (_eventShield) {
        _eventShield->unregisterTarget(_opaqueBg);
    }
}

void MessageBox::stopFollowingStage() {
    ClassicStage::instance().off(DisplayEvent::RESIZE, this, &MessageBox::onRezise);
    if (const Ref<EventDispatcher> root = GameContext::instance().root) {
        root->off(GameContext::RELAYOUT, this, &MessageBox::fitStage);
    }
    activateStageMouseHandling();
}

void MessageBox::announce(const EventType<MessageBoxEvent>& type) {
    dispatch(type, {this});
}

void MessageBox::dispose() {
    // Repeated here for a popup disposed of without hiding, and done while the backdrop is still
    // set, as the shield needs it to unregister.
    stopFollowingStage();
    if (_opaqueBg) {
        std::exchange(_opaqueBg, nullptr)->removeAndDispose();
    }
    _eventShield = nullptr;
    IMessageBox::dispose();
}

}
