/*
 * Runs a language switch as two independent loads, each of which sets its own flag when it ends.
 * Whichever ends last triggers the refresh, so their order does not matter. The chosen code lives
 * in the Runtime, not in the controller, and so outlasts the switch.
 */
#include "lumo/i18n/LocaleController.h"

#include "lumo/context/GameContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/i18n/Locales.h"
#include "platform/core/Runtime.h"
#include "platform/locale/CatalogueReader.h"

namespace quarrow::inline lumo {
namespace {

struct ChosenLanguage {
    std::optional<std::string> code;
};

}

const std::optional<std::string>& LocaleController::lang() {
    return Runtime::get<ChosenLanguage>().code;
}

void LocaleController::setLang(std::string code) {
    Runtime::get<ChosenLanguage>().code = std::move(code);
}

void LocaleController::query(const std::string& code) {
    setLang(code);
    _catalogueDone = _gameDataDone = false;
    _keepAlive = this;

    // Subscribed before the invalidation, so that a COMPLETE sent during that call is not missed.
    _gameData->once(CommonEvent::COMPLETE, this, &LocaleController::onGameDataDone);
    _invalidateGameData();

    // Failure counts as done too, otherwise a missing catalogue would hold back the refresh
    // forever.
    const Callback<> done{this, &LocaleController::onCatalogueDone};
    setLocale(TRANSLATION_DOMAIN, TamselConfig::instance().localesUrl(), localeOf(code).value_or(FALLBACK_LOCALE), done,
              done);
}

void LocaleController::onCatalogueDone() {
    CatalogueReader::instance().offAll(this);
    _catalogueDone = true;
    finishIfDone();
}

void LocaleController::onGameDataDone() {
    _gameDataDone = true;
    finishIfDone();
}

void LocaleController::finishIfDone() {
    if (_catalogueDone && _gameDataDone) {
        _catalogueDone = _gameDataDone = false;
        // This may release the last reference to the controller, so the line after it uses no
        // member.
        _keepAlive = nullptr;
        GameContext::instance().root->dispatch(GameEvent::REFRESH_VIEW, std::string(lang().value_or("")));
    }
}

}
