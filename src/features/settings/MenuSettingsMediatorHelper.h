#pragma once

#include "features/settings/MenuSettingsGroup.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline features {

/// Held by a screen's mediator: binds the settings panel's buttons for as long as that screen shows. Making one applies
/// the stored sound and music settings.
class MenuSettingsMediatorHelper : public Object {
public:
    MenuSettingsMediatorHelper();

    /// Both do nothing until the next clear().
    void registerMenuSettings(const Ref<MenuSettingsGroup>& group, const Ref<EventDispatcher>& dispatcher);
    void registerMenuSettingsView(const Ref<EventDispatcher>& dispatcher);

    /// Drops the bindings and hides the panel.
    void clear();

private:
    void setSoundOn(bool on);
    void setMusicOn(bool on);
    void applyLayout();
    /// Tells the full-screen controller where the panel's full-screen button is, or that it is gone.
    void announceFullScreenButton(bool displayed);

    Weak<EventDispatcher> _dispatcher;
    Ref<MenuSettingsGroup> _menuSettings;
    EventMap _eventMap;
};

}
