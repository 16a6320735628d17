/*
 * Turns the Back and Menu keys, and the game events of the same purpose, into one action on the
 * popups, the settings panel or the screen. Both sources end in onBack() and onMenu(), so the
 * rules are the same for either. onBack() tries the layers in turn and leaves the screen only when
 * neither a popup nor an open panel is in the way.
 */
#include "features/start/MobileActionsMediator.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/play/GameController.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/ClassicTamselMessageBox.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <ranges>

namespace quarrow::inline features {
namespace {

void showIfAble(const Ref<ISettingsView>& panel) {
    if (panel && panel->isRetracted() && panel->isExpendable()) {
        panel->show();
    }
}

void closeTopPopup() {
    MessageBoxManager& manager = MessageBoxManager::instance();
    const MessageBoxes popups = manager.displayedMessageBoxes();
    // Walks from the last popup shown to the first and acts on one at most. A popup that cannot be
    // closed yet is passed over, so one beneath it may be closed instead.
    for (const Ref<IMessageBox>& popup : popups | std::views::reverse) {
        if (const auto framed = popup.as<ClassicTamselMessageBox>(); framed && framed->closable()) {
            manager.hideMessageBox(popup);
            return;
        }
        if (const auto lost = popup.as<ClassicEndStepLoseMessageBox>(); lost && lost->tweensEnded()) {
            lost->onValidate();
            return;
        }
    }
}

}

void MobileActionsMediator::wire(Wiring& wiring) {
    wiring.inject(_gameController, "gameController");
    wiring.inject(_screenController);
    wiring.handle(GameEvent::MOB_BTN_BACK, &MobileActionsMediator::onBack);
    wiring.handle(GameEvent::MOB_BTN_MENU, &MobileActionsMediator::onMenu);
    ClassicStage::instance().on(KeyEvent::KEY_DOWN, this, &MobileActionsMediator::onKeyDown);
}

void MobileActionsMediator::onKeyDown(const KeyData& data, Event& event) {
    if (data.key != Key::Back && data.key != Key::Menu) {
        return;
    }
    // Both keys are consumed even when the handler then does nothing, so neither the platform's
    // default action nor a later listener reacts to them.
    event.preventDefault();
    event.stopImmediatePropagation();
    data.key == Key::Back ? onBack() : onMenu();
}

void MobileActionsMediator::onMenu() {
    const Ref<ISettingsView> panel = settingsView();
    if (!panel || MessageBoxManager::instance().messageBoxCount() > 0) {
        return;
    }
    if (panel->isExpended() && panel->isRetractable()) {
        panel->setCollapsed();
    } else {
        // Also reached by a panel that is open but may not retract; showIfAble() acts only on a
        // retracted one.
        showIfAble(panel);
    }
}

void MobileActionsMediator::onBack() {
    const TutorialGate& tutorial = TutorialGate::instance();
    // A tutorial step that is not free blocks Back altogether, popups included.
    if (tutorial.active() && !tutorial.isCurrentStepFree()) {
        return;
    }
    if (MessageBoxManager::instance().messageBoxCount() > 0) {
        closeTopPopup();
    } else if (const Ref<ISettingsView> panel = settingsView(); panel && panel->isExpended()) {
        // An open panel that may not retract still uses up the key, so the screen behind it is not
        // left.
        if (panel->isRetractable()) {
            panel->setCollapsed();
        }
    } else if (!_screenController->isInTransition() && !_screenController->hasLockedScreen()) {
        leaveScreen();
    }
}

void MobileActionsMediator::leaveScreen() {
    // Map, page and map selector lead to the start screen, and the gallery leads back to the map
    // or page. A grid is not left at once: Back opens the settings panel there. On other screens
    // nothing happens.
    const auto shows = [this](std::string_view screen) { return _screenController->isScreenOfTypeName(screen); };
    if (shows("MapScreen") || shows("PageScreen") || shows("MapSelectorScreen")) {
        _gameController->goToStartScreen();
    } else if (shows("GalleryScreen")) {
        _gameController->gotoMapOrPage();
    } else if (shows("GridScreen") || shows("SmartGridScreen")) {
        showIfAble(settingsView());
    }
}

}
