/*
 * Switches the display state from clicks and decides when to recommend full screen to a beginner.
 * Areas of the GPU scene have no click listener of their own here: one listener on the classic
 * stage tests each click against the registered areas. It is added with an area and dropped when
 * the list becomes empty. Classic buttons are listened to directly and only ever ask for full
 * screen.
 */
#include "features/settings/FullScreenController.h"

#include "lumo/context/SettingsContext.h"

#include "domain/progress/IRProgressController.h"
#include "domain/progress/MapState.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Log.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/system/ClassicLowResolutionMessageBox.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr double NARROWEST_COMFORTABLE_WIDTH = 760;
constexpr double TABLET_STAGE_WIDTH = 1024;
constexpr int BEGINNER_LEVELS = 2;

bool isShown(Ref<DisplayObject> object) {
    // Climbs until it meets a hidden ancestor or runs out of parents. Only the second case leaves
    // null, which means that the whole chain is visible.
    while (object && object->visible()) {
        object = object->parent();
    }
    return !object;
}

bool isHit(const Ref<DisplayObject>& area, Point inWindow) {
    // An area that has left the stage has no place in the window, so it is logged and never hit.
    if (!area->stage()) {
        Log::debug("Warning: The screen that registered [ " + area->className() + " ] forgot to unregister it!");
        return false;
    }
    // The bounds are in the GPU stage's units and the click is in the window's, so the bounds are
    // converted before the test.
    return isShown(area) && GpuStage::instance().toWindow().apply(area->globalBounds()).contains(inWindow);
}

}

FullScreenController::FullScreenController(bool enabled) : _enabled(enabled) {
    if (enabled) {
        FullScreen::instance().on(FullScreen::CHANGED, this, [this](bool fills) { _fullScreenMode = fills; });
    }
}

void FullScreenController::wire(Wiring& wiring) {
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameplaySessionController, "gameplaySessionController");
    wiring.inject(_progressController, "progressController");
    wiring.handle(GameEvent::REGISTER_FS_BUTTON, &FullScreenController::registerFullscreenButton);
    wiring.handle(GameEvent::UNREGISTER_FS_BUTTON, &FullScreenController::unregisterFullscreenButton);
}

void FullScreenController::dispose() {
    FullScreen::instance().offAll(this);
    unregisterAllFullScreenButtons();
    Object::dispose();
}

bool FullScreenController::isFullScreen() {
    return FullScreen::instance().active();
}

void FullScreenController::registerFullscreenButton(const Ref<DisplayObject>& area) {
    // Null and areas already listed are ignored. The list holds weak references, so registering
    // does not keep an area alive.
    if (area && std::find(_allRects.begin(), _allRects.end(), area) == _allRects.end()) {
        _allRects.emplace_back(area);
        ClassicStage::instance().on(MouseEvent::CLICK, this, &FullScreenController::onStageClick);
    }
}

void FullScreenController::unregisterFullscreenButton(const Ref<DisplayObject>& area) {
    // Entries whose object is gone are cleared out too; otherwise they would keep the list from
    // becoming empty and the stage listener in place.
    std::erase_if(_allRects, [&](const Weak<DisplayObject>& listed) { return !listed || listed == area; });
    if (_allRects.empty()) {
        unregisterAllFullScreenButtons();
    }
}

void FullScreenController::unregisterAllFullScreenButtons() {
    ClassicStage::instance().offAll(this);
    _allRects.clear();
}

void FullScreenController::registerClassicFullScreenButton(const Ref<DisplayObject>& button) {
    button->on(MouseEvent::CLICK, this, [] { FullScreen::instance().setDisplayState(DisplayState::FullScreen); });
}

void FullScreenController::unregisterClassicFullScreenButton(const Ref<DisplayObject>& button) {
    button->offAll(this);
}

void FullScreenController::onStageClick(const MouseData& click) {
    // The search stops at the first hit, so overlapping areas switch the display once per click.
    if (std::ranges::any_of(_allRects, [&](const auto& area) { return area && isHit(area, click.stage); })) {
        FullScreen::instance().setDisplayState(_fullScreenMode ? DisplayState::Normal : DisplayState::FullScreen);
    }
}

void FullScreenController::checkLowResolution() {
    // Measured against the tablet's stage; the phone's is narrower.
    const double narrowest = NARROWEST_COMFORTABLE_WIDTH * settingsContext().WIDTH / TABLET_STAGE_WIDTH;
    // Any one of these is enough to stay quiet: full screen already, a wide enough window, a
    // finished first map, or a player on map 1 or later who has reached level 2. isFullScreen()
    // asks the device, because _fullScreenMode is only kept up to date when the controller is
    // enabled.
    if (isFullScreen() || ClassicStage::instance().stageWidth() >= narrowest ||
        _progressController->map().hasFinishedFirstMap() ||
        (_sessionModel->currentMapId() >= 1 && _gameplaySessionController->level() >= BEGINNER_LEVELS)) {
        return;
    }
    Log::debug("LowResolution to full screen");
    // Repeated checks must not stack a second box on an open one.
    if (!MessageBoxManager::instance().hasMessageBoxOfType<ClassicLowResolutionMessageBox>()) {
        make<ClassicLowResolutionMessageBox>()->display();
    }
}

}
