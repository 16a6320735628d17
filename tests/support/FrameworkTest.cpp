/*
 * Sets up the framework's shared objects in a fixed order, again after each restart of the
 * Runtime, and gives the error manager an ErrorView whose list the tests can read.
 */
#include "support/FrameworkTest.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/errors/TamselErrorsManager.h"
#include "lumo/i18n/Units.h"
#include "lumo/i18n/ZprintfCustomArgs.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/Time.h"

namespace quarrow::inline tests {

void FrameworkTest::restart(std::int64_t secondsLater) {
    // Let go of first, as the view belongs to the Runtime that is about to be replaced.
    _errorView = nullptr;
    RuntimeTest::restart(secondsLater);
    startFramework();
}

void FrameworkTest::startFramework() {
    settingsContext().LAYOUT_MODE = Settings::MOBILE_LAYOUT;
    MobileAbTestableConfig::instance().init();
    MobileIds::init();
    MobileAbTestableConfig::instance().initMobileABTest();

    // This Ref keeps the view alive up to the call of setView(), which the Weak member alone would
    // not do.
    const auto errorView = make<ErrorView>();
    _errorView = errorView;
    ErrorsManager::initialize(make<TamselErrorsManager>());
    ErrorsManager::instance().trapAllErrors();
    ErrorsManager::instance().setView(errorView);

    TamselABTests::init();
    Units::initialize(make<BookUnits>());
    AbstractzprintfCustomArgs::build(make<zprintfCustomArgs>());
    SoundManager::build();
    Time::init();
    settingsContext().localSettings = make<LocalSettings>();
}

}
