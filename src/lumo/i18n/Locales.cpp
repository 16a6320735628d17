/*
 * Resolves language codes to locales and starts the loading of a catalogue. The locale is settled
 * first, then passed as a language to Classes, and only then is the catalogue requested.
 */
#include "lumo/i18n/Locales.h"

#include "lumo/loader/Classes.h"
#include "platform/locale/CatalogueReader.h"

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

// The listener is registered under the callback's owner, which is how the owner can later take it
// off with offAll.
void listenToReader(const EventType<>& type, const Callback<>& handler) {
    if (handler) {
        CatalogueReader::instance().addListener(
            type, Listener(
                      Owner(handler.owner()), [handler] { handler(); }, handler.method()));
    }
}

}

std::optional<std::string_view> localeOf(std::string_view code) {
    const auto found = std::ranges::find(supportedLocales, code, &SupportedLocale::code);
    return found == supportedLocales.end() ? std::nullopt : std::optional(found->locale);
}

std::string languageOf(std::string_view locale) {
    return std::string(locale.substr(0, 2));
}

void setLocale(std::string_view domain, std::string_view directoryUrl, std::string_view locale,
               const Callback<>& onComplete, const Callback<>& onFailure) {
    // Only the language part is checked. An empty locale has an empty language and so becomes
    // English as well.
    if (!localeOf(languageOf(locale))) {
        locale = FALLBACK_LOCALE;
    }
    Classes::setLocale(languageOf(locale));
    if (locale == FALLBACK_LOCALE && !onFailure) {
        onComplete();
        return;
    }
    // Both handlers go on before the install, so that an immediate result still finds them.
    listenToReader(CatalogueReader::COMPLETE, onComplete);
    listenToReader(CatalogueReader::FAILED, onFailure);
    CatalogueReader::instance().install(domain, directoryUrl, locale);
}

}
