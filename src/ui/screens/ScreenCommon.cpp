/*
 * Covers the stage while a change of screens loads, and takes the cover off again. An animated
 * loading screen delays done until its own start and end callbacks fire; the plain cover, or no
 * classic layer, lets the change go on at once.
 */
#include "ui/screens/ScreenCommon.h"

#include "lumo/context/SettingsContext.h"
#include "ui/popups/TamselEventShield.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/screens/PlanetLoadingScreen.h"

namespace quarrow::inline ui {

void ScreenCommon::construct() {
    Screen::construct();
    TamselMessageBoxManager::instance().processStartupMb();
}

void ScreenCommon::dispose() {
    // The loading screen was built on classicContainer, so it goes before the base is taken apart.
    disposeAndReset(_loadingScreen);
    Screen::dispose();
}

void ScreenCommon::transitionLoading(const Callback<>& done) {
    setTouchable(false);
    if (classicContainer && transitionMode == ANIMATED_LOADING && settingsContext().isCanvasLayout()) {
        showAnimatedLoading(done);
        return;
    }
    if (classicContainer) {
        showPlainLoading();
    }
    done();
}

void ScreenCommon::showAnimatedLoading(const Callback<>& done) {
    fadeTo(0, {});
    classicContainer->removeChildren();
    disposeAndReset(_loadingScreen);
    _loadingScreen = make<PlanetLoadingScreen>(classicContainer);
    TamselEventShield::instance().registerTarget(_loadingScreen->opaqueBg());
    TamselEventShield::instance().registerTarget(_loadingScreen->loadingMc());
    // Set before playStart, so that an animation that ends at once still reports back.
    _loadingScreen->onStartCompleteCallback = done;
    _loadingScreen->playStart();
}

void ScreenCommon::showPlainLoading() {
    classicContainer->addChild(createLoadingCover());
    classicContainer->addChild(createLoadingClip("MapLoading"));
}

void ScreenCommon::transitionEnd(const Callback<>& done) {
    if (!_loadingScreen) {
        done();
        return;
    }
    _loadingScreen->onEndCompleteCallback = done;
    _loadingScreen->playEnd();
}

}
