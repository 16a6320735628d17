/*
 * Looks up the shared settings panel, refreshes it for this screen's context, keeps its buttons by
 * name and then displays it; without a panel the group stays empty and element() finds nothing.
 */
#include "features/settings/MenuSettingsGroup.h"

#include "platform/device/FullScreen.h"
#include "ui/screens/ISettingsView.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {

void MenuSettingsGroup::construct() {
    const Ref<ISettingsView> panel = settingsView();
    if (!panel) {
        return;
    }
    panel->refresh(_context);
    // Read after refresh(), so that the map holds the buttons the panel has for this screen.
    _buttons = {{"fscreenButton", panel->fscreenButton()},
                {"soundButton", panel->soundButton()},
                {"musicButton", panel->musicButton()},
                {"soundDisabledButton", panel->soundDisabledButton()},
                {"musicDisabledButton", panel->musicDisabledButton()}};
    panel->fscreenButton()->setVisible(FullScreen::instance().hasListener(FullScreen::CHANGED));
    panel->display();
}

void MenuSettingsGroup::clear() {
    if (const auto panel = settingsView()) {
        panel->hide();
    }
}

Ref<Object> MenuSettingsGroup::element(std::string_view name) const {
    const auto found = _buttons.find(name);
    return found == _buttons.end() ? nullptr : found->second;
}

}
