/*
 * Presents the popup about free gems and, once it has gone, starts the tutorial step that follows.
 * showWhenDue() tests whether the popup is due, shows it and reports whether it did. Once its
 * buttons are built, the popup locks the sequencer and blanks the waiting popups; as it hides, it
 * asks for the screen to be unlocked.
 */
#include "features/offers/ClassicPpIntroMessageBox.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 510;
constexpr int PICTURE_HEIGHT = 265;

}

ClassicPpIntroMessageBox::ClassicPpIntroMessageBox()
    : ClassicInfoMessageBox(make<PictoLoaderFormater>(
          Picto{.path = "generic_mb/mb_bank", .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT},
          PopupContent{.title = _("Free Gems for you!"),
                       .description = Z_("Gems allow you to buy Boosters, Lives and much more in Quarrow :) We just "
                                         "added %1\u00A0Gems to get you started!",
                                         StaticData::instance().global().userInit())})) {
    addButton(_("Get more Gems"), {}, ButtonParams{.type = Mb::T_GREEN});
}

bool ClassicPpIntroMessageBox::showWhenDue() {
    if (!TutorialState::ppTutoRequired() || TutorialGate::instance().active() ||
        MessageBoxManager::instance().messageBoxCount() > 0) {
        return false;
    }
    const auto intro = make<ClassicPpIntroMessageBox>();
    // Subscribed before display() so that the hiding cannot be missed; once() lets each popup
    // start the tutorial a single time.
    intro->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, intro.get(), [] { TutorialGate::instance().startPpTuto(); });
    intro->display();
    // On the phone the mark is the out-of-lives lesson's alone: it brings the lives bar, which a player who has not
    // been taught about lives must not see yet.
    if (!settingsContext().isSmartLayout && !TamselDataStore::instance().tutoHeavy()) {
        TamselDataStore::instance().setTutoHeavy(true);
    }
    return true;
}

void ClassicPpIntroMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

bool ClassicPpIntroMessageBox::display(int /*queueId*/) {
    // The caller's queue is ignored: this popup goes to QUEUE whatever is passed.
    return ClassicInfoMessageBox::display(QUEUE);
}

void ClassicPpIntroMessageBox::onPostBuildButtons() {
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.sequencer()->setLocked(true);
    for (const auto& throbber : popups.getMessageBoxesOfType<ClassicPleaseWaitMessageBox>()) {
        // Made invisible, not closed: the waiting popups stay open for the code that put them up.
        throbber->setVisible(false);
    }
}

bool ClassicPpIntroMessageBox::hide() {
    // Repeated calls stop here, so the unlock event is not sent again. The dispatcher may be
    // unset, and hiding then goes on without the event.
    if (hidden() || hiding()) {
        return false;
    }
    if (_dispatcher) {
        _dispatcher->bubble(GameEvent::FORCE_SCREEN_UNLOCK);
    }
    return ClassicInfoMessageBox::hide();
}

}
