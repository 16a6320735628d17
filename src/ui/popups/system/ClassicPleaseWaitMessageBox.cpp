/*
 * Shows a throbber between the backdrop's appearance and its going, and reports intro and outro
 * complete at those moments. The time-out starts at construct(), and ends in the same hide() as a
 * normal closing.
 */
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/library/Clip.h"

namespace quarrow::inline ui {

void ClassicPleaseWaitMessageBox::construct() {
    ClassicEmptyMessageBox::construct();
    _pWait = Classes::getClip("GenericThrobber");
    _pWait->setTouchable(false);
    if (_timeoutMs > 0) {
        _timeout = MainLoop::instance().after(_timeoutMs, {this, &ClassicPleaseWaitMessageBox::onTimeout});
    }
}

bool ClassicPleaseWaitMessageBox::isFlatPanel() const {
    const MessageBoxes shown = MessageBoxManager::instance().displayedMessageBoxes();
    // Asks the front popup instead of answering itself; without the test against this, it would
    // call itself endlessly when it is in front.
    return !shown.empty() && shown.front().get() != this && shown.front()->isFlatPanel();
}

void ClassicPleaseWaitMessageBox::onOpaqueBgDisplayed() {
    addChild(_pWait)->setPosition((initialWidth() - _pWait->width()) / 2, (initialHeight() - _pWait->height()) / 2);
    onIntroComplete();
}

void ClassicPleaseWaitMessageBox::onOpaqueBgHidden() {
    _pWait->removeFromParent();
    onOutroComplete();
}

void ClassicPleaseWaitMessageBox::onTimeout() {
    // Set before hide(), so that whatever reacts to the hiding can already read it.
    _hasTimeouted = true;
    hide();
}

bool ClassicPleaseWaitMessageBox::hide() {
    disposeAndReset(_timeout);
    return ClassicEmptyMessageBox::hide();
}

void ClassicPleaseWaitMessageBox::dispose() {
    disposeAndReset(_timeout);
    // Disposed of by hand, as it is a child only while the backdrop is shown.
    _pWait->dispose();
    ClassicEmptyMessageBox::dispose();
}

}
