/*
 * Runs a language change as two parallel loads, the game data and the translation catalogue, and
 * finishes when both have reported, in whichever order. If the game data fails, the same load runs
 * again with the previous language, and the player is told once that is in place. A second failure
 * ends the attempt with an error.
 */
#include "features/settings/LanguageChange.h"

#include "domain/gamedata/StaticData.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/ErrorsManager.h"
#include "lumo/i18n/Locales.h"
#include "platform/core/MainLoop.h"
#include "platform/locale/CatalogueReader.h"

namespace quarrow::inline features {

void LanguageChange::construct() {
    // Has to be read before load() overwrites the stored language, since it is the way back.
    _previousKey = settingsContext().localSettings->locale();
    // The listener retains this object, whose creator need not hold it; offAll releases it at the
    // end.
    StaticData::instance().on(CommonEvent::COMPLETE, this, &LanguageChange::onBoRefresh, {.retain = true});
    StaticData::instance().on(StaticDataLoader::LOADING_FAIL, this, &LanguageChange::onBoFailed);
    load(_key);
}

void LanguageChange::load(const std::string& key) {
    // Both flags are cleared because going back calls this a second time, and results from the
    // first round must not count.
    _updatePacked = _updateStatic = false;
    settingsContext().localSettings->setLocale(key);
    StaticData::instance().invalidate();

    // Success and failure share one callback, so a missing catalogue does not hold up the change.
    const Callback<> catalogueDone{this, &LanguageChange::onLocale};
    setLocale(TRANSLATION_DOMAIN, TamselConfig::instance().localesUrl(), MainContext::localeCode(), catalogueDone,
              catalogueDone);
}

void LanguageChange::onLocale() {
    CatalogueReader::instance().offAll(this);
    _updatePacked = true;
    // Runs before finishIfLoaded(), which clears it. It can run twice: for the new language, and
    // again for the old one when going back.
    _onTranslated();
    finishIfLoaded();
}

void LanguageChange::onBoRefresh() {
    _updateStatic = true;
    finishIfLoaded();
}

void LanguageChange::onBoFailed(const std::string& file) {
    // The exchange stores the file and returns what was there before. The first failure finds
    // nothing and goes back; the next one finds a file, so the previous language has failed as
    // well and there is nothing left to try.
    if (std::exchange(_unusableFile, file)) {
        StaticData::instance().offAll(this);
        ErrorsManager::instance().handleError(ResourceLoadError(file), {.throws = false});
    } else {
        // Not from inside the failed load.
        MainLoop::instance().post({this, [this] { load(_previousKey); }});
    }
}

void LanguageChange::finishIfLoaded() {
    if (!_updatePacked || !_updateStatic) {
        return;
    }
    StaticData::instance().offAll(this);
    _onTranslated = {};
    _onDone.consume();
    // A stored file means that what has just loaded is the previous language. The message comes
    // after _onDone, when the old texts are back.
    if (_unusableFile) {
        const ErrorOptions dismissible{.userMessage = ResourceLoadError(*_unusableFile).userMessage(),
                                       .showReloadButton = false};
        ErrorsManager::instance().handleError(BaseError("Unusable game data: " + *_unusableFile, dismissible),
                                              {.throws = false});
    }
}

}
