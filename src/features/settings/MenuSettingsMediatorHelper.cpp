/*
 * Connects the shared settings panel to the stored settings, the sound manager and the purchase
 * helper. Registering binds the panel's buttons through one event map and remembers the screen's
 * dispatcher, through which the full-screen button is announced. A tap writes the setting, applies
 * it to the sound manager and then refreshes which buttons are visible. clear() undoes all this,
 * after which the helper can be registered again.
 */
#include "features/settings/MenuSettingsMediatorHelper.h"

#include "features/ads/RemoveAdsVGHelper.h"
#include "ui/widgets/SagaButton.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/display/DisplayEvent.h"
#include "ui/screens/ISettingsView.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {
namespace {

LocalSettings& settings() {
    return *settingsContext().localSettings;
}

}

MenuSettingsMediatorHelper::MenuSettingsMediatorHelper() {
    // Only a setting that is off is acted on; one that is on leaves the sound manager as it is.
    if (!settings().soundOn()) {
        SoundManager::instance().MuteSound();
    }
    if (!settings().musicOn()) {
        SoundManager::instance().muteMusic();
    }
}

void MenuSettingsMediatorHelper::registerMenuSettings(const Ref<MenuSettingsGroup>& group,
                                                      const Ref<EventDispatcher>& dispatcher) {
    if (!_menuSettings) {
        _menuSettings = group;
        registerMenuSettingsView(dispatcher);
    }
}

void MenuSettingsMediatorHelper::registerMenuSettingsView(const Ref<EventDispatcher>& dispatcher) {
    const Ref<ISettingsView> panel = settingsView();
    // Without a panel no dispatcher is kept, so registerMenuSettingsView() can still bind later.
    // registerMenuSettings() cannot, because it has already kept its group.
    if (_dispatcher || !panel) {
        return;
    }
    _dispatcher = dispatcher;
    _eventMap.on(panel->soundButton(), ButtonEvent::TRIGGERED, this, [this] { setSoundOn(false); });
    _eventMap.on(panel->soundDisabledButton(), ButtonEvent::TRIGGERED, this, [this] { setSoundOn(true); });
    _eventMap.on(panel->musicButton(), ButtonEvent::TRIGGERED, this, [this] { setMusicOn(false); });
    _eventMap.on(panel->musicDisabledButton(), ButtonEvent::TRIGGERED, this, [this] { setMusicOn(true); });
    // A panel may have neither this button nor the restore button, so both are checked here and in
    // applyLayout().
    if (const Ref<SagaButton> noads = panel->noadsButton()) {
        _eventMap.on(noads, ButtonEvent::TRIGGERED, this, [] { RemoveAdsVGHelper::doBuyRemoveAdsVG(); });
    }
    if (const Ref<SagaButton> restore = panel->restorePurchasesButton()) {
        _eventMap.on(restore, ButtonEvent::TRIGGERED, this, [] { RemoveAdsVGHelper::doRestorePurchase(); });
    }
    _eventMap.on(dispatcher, GameEvent::RADS_BOUGHT_EVENT, this, &MenuSettingsMediatorHelper::applyLayout);

    // The button counts as a place to tap only while it is displayed: a popup that hides the panel takes it away.
    const Ref<PictoButton> fullScreen = panel->fscreenButton();
    _eventMap.on(fullScreen, DisplayEvent::ADDED_TO_STAGE, this, [this] { announceFullScreenButton(true); });
    _eventMap.on(fullScreen, DisplayEvent::REMOVED_FROM_STAGE, this, [this] { announceFullScreenButton(false); });
    // A button that is already on the stage sends no new ADDED_TO_STAGE, so it is announced by
    // hand.
    if (fullScreen->stage()) {
        announceFullScreenButton(true);
    }
    applyLayout();
}

void MenuSettingsMediatorHelper::announceFullScreenButton(bool displayed) {
    if (const Ref<EventDispatcher> dispatcher = _dispatcher) {
        dispatcher->bubble(displayed ? GameEvent::REGISTER_FS_BUTTON : GameEvent::UNREGISTER_FS_BUTTON,
                           settingsView()->fscreenButton());
    }
}

void MenuSettingsMediatorHelper::clear() {
    // The dispatcher is emptied and the bindings are dropped before the group hides the panel.
    // Otherwise the button's leaving the stage would announce its removal a second time.
    if (const auto dispatcher = std::exchange(_dispatcher, nullptr)) {
        dispatcher->bubble(GameEvent::UNREGISTER_FS_BUTTON, settingsView()->fscreenButton());
    }
    _eventMap.clear();
    if (const auto group = std::exchange(_menuSettings, nullptr)) {
        group->clear();
    }
}

void MenuSettingsMediatorHelper::setSoundOn(bool on) {
    // Stored first, since applyLayout() reads the setting back to choose the button.
    settings().setSoundOn(on);
    on ? SoundManager::instance().UnMuteSound() : SoundManager::instance().MuteSound();
    applyLayout();
}

void MenuSettingsMediatorHelper::setMusicOn(bool on) {
    settings().setMusicOn(on);
    on ? SoundManager::instance().unMuteMusic() : SoundManager::instance().muteMusic();
    applyLayout();
}

void MenuSettingsMediatorHelper::applyLayout() {
    const Ref<ISettingsView> panel = settingsView();
    // One button of each pair shows, and it stands for the present state: with the sound off,
    // soundDisabledButton is visible, and a tap on it calls setSoundOn(true).
    panel->soundButton()->setVisible(settings().soundOn());
    panel->soundDisabledButton()->setVisible(!settings().soundOn());
    panel->musicButton()->setVisible(settings().musicOn());
    panel->musicDisabledButton()->setVisible(!settings().musicOn());
    if (const Ref<SagaButton> noads = panel->noadsButton()) {
        noads->setVisible(RemoveAdsVGHelper::isRemoveAdsBuyable());
    }
    if (const Ref<SagaButton> restore = panel->restorePurchasesButton()) {
        restore->setVisible(RemoveAdsVGHelper::displayRestorePurchaseButton());
    }
}

}
