/*
 * Picks the locale in force by asking its sources in order of precedence and stopping at the first
 * answer.
 */
#include "lumo/context/MainContext.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/i18n/LocaleController.h"
#include "lumo/i18n/Locales.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceFacts.h"

namespace quarrow::inline lumo {

MainContext& MainContext::instance() {
    return Runtime::get<MainContext>();
}

std::string MainContext::localeCode() {
    if (const auto chosen = localeOf(LocaleController::lang().value_or(""))) {
        return std::string(*chosen);
    }
    // Returned as it stands, without the localeOf() check that the other sources pass through.
    if (const std::optional<std::string>& launch = instance().launchLang) {
        return *launch;
    }
    // Read from the store directly, because constructing LocalSettings can itself call
    // localeCode().
    const std::string code = LocalSettings::storedLocale().value_or(DeviceFacts::current().language);
    return std::string(localeOf(code).value_or(FALLBACK_LOCALE));
}

}
