/*
 * Hands out the panel stored in the local settings, or null while there are no settings.
 */
#include "lumo/context/ISettingsView.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"

namespace quarrow::inline lumo {

Ref<ISettingsView> settingsView() {
    const Ref<LocalSettings>& settings = settingsContext().localSettings;
    return settings ? settings->layout : nullptr;
}

}
