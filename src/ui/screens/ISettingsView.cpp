/*
 * Finds the settings panel by casting the local settings' layout, or gives null without settings.
 */
#include "ui/screens/ISettingsView.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"

namespace quarrow::inline ui {

Ref<ISettingsView> settingsView() {
    const Ref<LocalSettings>& settings = settingsContext().localSettings;
    return settings ? settings->layout.as<ISettingsView>() : nullptr;
}

}
