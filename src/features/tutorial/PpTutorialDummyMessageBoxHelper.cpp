/*
 * Unlocks the popup sequencer and hides the staged blocker popups one at a time, with each hidden
 * event starting the search for the next.
 */
#include "features/tutorial/PpTutorialDummyMessageBoxHelper.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "ui/popups/system/ClassicDummyMessageBox.h"

namespace quarrow::inline features {

void PpTutorialDummyMessageBoxHelper::trigger() {
    if (TamselConfig::instance().isMobile()) {
        return;
    }
    if (const auto& sequencer = MessageBoxManager::instance().sequencer()) {
        sequencer->setLocked(false);
    }
    Runtime::get<PpTutorialDummyMessageBoxHelper>().hideNext();
}

void PpTutorialDummyMessageBoxHelper::hideNext() {
    for (const Ref<ClassicDummyMessageBox>& blocker :
         MessageBoxManager::instance().getMessageBoxesOfType<ClassicDummyMessageBox>()) {
        if (blocker->stage()) {
            // The listener is attached before hide(), so the chain continues even if the hidden
            // event fires during that call.
            blocker->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &PpTutorialDummyMessageBoxHelper::hideNext);
            blocker->hide();
            return;
        }
    }
}

}
