/*
 * Reacts to popups showing and hiding, and does so in the mobile edition only. When a popup shows,
 * the side panel leaves the stage, and a flat panel gets a blurred backdrop: either the screens'
 * shared texture or a small capture of the GPU stage. When popups hide, the backdrop and the panel
 * are put back to rest under separate conditions. Captures go stale through screen changes and
 * resizes, and are taken again when a flat panel needs one. The screen controller must be set
 * before a backdrop can appear.
 */
#include "ui/popups/TamselMessageBoxManager.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/GpuCapture.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double CAPTURE_FADE_TIME = 0.4;
constexpr double CAPTURE_SCALE = 0.25;
/// It scrolls, so a capture of it is never good for long.
constexpr std::string_view SELECTOR_SCREEN = "views.screen::MapSelectorScreen";

}

TamselMessageBoxManager& TamselMessageBoxManager::instance() {
    return dynamic_cast<TamselMessageBoxManager&>(Runtime::get<MessageBoxManager, TamselMessageBoxManager>());
}

void TamselMessageBoxManager::construct() {
    MessageBoxManager::construct();
    on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, this, &TamselMessageBoxManager::onTriggerBlurBg);
}

void TamselMessageBoxManager::initializeGameQueues(const Ref<Sprite>& root) {
    initialize(root);
    setSequencer(make<MessageBoxSequencer>(true));
    for (const auto& [id, priority] : MBQDefinitions::GAME_QUEUES) {
        createMessageBoxQueue(id, priority);
    }
}

void TamselMessageBoxManager::initializeScreenController(const Ref<IPopupScreens>& screens) {
    if (!_screenController) {
        // The pointer is weak, so a new controller is accepted once the earlier one has been
        // destroyed.
        _screenController = screens;
    } else if (_screenController != screens) {
        warning("screen controller already initialized");
    }
}

void TamselMessageBoxManager::hideAllThrobbers() {
    // The throbbers are collected before the first hide(), so the loop does not depend on a list
    // that hiding may change.
    const MessageBoxes throbbers = messageBoxesWhere(messageBoxes(), &IMessageBox::isThrobber);
    for (const Ref<IMessageBox>& throbber : throbbers) {
        throbber->hide();
    }
    Log::debug("Throbbers hidden: " + std::to_string(throbbers.size()));
}

// The side panel is removed even when no backdrop can be made, which takes a launched GPU stage
// and a screen controller. Popups that neither are flat panels nor manage their own background
// leave the backdrop as it is.
void TamselMessageBoxManager::onTriggerBlurBg(const MessageBoxManagerEvent& event) {
    if (!TamselConfig::instance().isMobile()) {
        return;
    }
    if (const auto& panel = TamselViewsStateHelper::sidePanelRoot()) {
        removeSidePanel();
        // If the panel is added to the stage again while popups show, this takes it straight off.
        // The listener stays until restoreSidePanel().
        panel->on(DisplayEvent::ADDED_TO_STAGE, this, &TamselMessageBoxManager::removeSidePanel);
    }
    if (!GpuStage::instance().isLaunched() || !_screenController) {
        return;
    }
    if (!_screenshot) {
        createScreenShot();
    }
    const IMessageBox& popup = *event.msgbox;
    if (popup.isFlatPanel() && (_screenshot->dirty || !_screenshot->image || _hasPendingScreenShotRefresh)) {
        refreshScreenShot();
    }
    if (!_screenshot->image) {
        return;
    }
    // Tested before isFlatPanel(), so a flat panel that manages its own background gets no
    // backdrop from here.
    if (popup.managesOwnBg()) {
        _screenshot->image->removeFromParent();
    } else if (popup.isFlatPanel()) {
        showScreenShot();
    }
}

void TamselMessageBoxManager::onMessageBoxHidden(const MessageBoxEvent& event) {
    if (TamselConfig::instance().isMobile()) {
        // The backdrop goes with the last flat panel, or at once if the sequencer is locked. The
        // side panel waits longer: no popup of any kind may be showing or queued in the sequencer.
        if (allFlatPanels().empty() || (sequencer() && sequencer()->locked())) {
            hideScreenShot();
        }
        if (messageBoxCount() == 0 && !(sequencer() && sequencer()->hasMessageBox())) {
            restoreSidePanel();
        }
    }
    MessageBoxManager::onMessageBoxHidden(event);
}

// The capture

void TamselMessageBoxManager::createScreenShot() {
    const Ref<EventDispatcher> screenEvents = _screenController->dispatcher();
    screenEvents->on(GameEvent::BLUR_RESET, this, &TamselMessageBoxManager::onBlurReset);
    screenEvents->on(GameEvent::DISPLAY_SCREEN, this, &TamselMessageBoxManager::checkScreenBlurredTextureAvailable);
    GpuStage::instance().on(DisplayEvent::RESIZE, this, &TamselMessageBoxManager::onStageResized);
    _screenshot = make<ScreenShot>(_screenController, Callback<>(this, &TamselMessageBoxManager::refreshScreenShot));
    // Starts stale, so that the first flat panel takes a capture unless the shared background is
    // in use.
    _screenshot->dirty = true;
    // Checks the current screens now, without waiting for the next DISPLAY_SCREEN.
    checkScreenBlurredTextureAvailable();
}

void TamselMessageBoxManager::refreshScreenShot() {
    if (_assignedScreenBlurredBgTex) {
        return;
    }
    if (!_screenshot || allFlatPanels().empty()) {
        _hasPendingScreenShotRefresh = true;
        return;
    }
    // Over the selector screen the request stays pending even though a capture follows, so the
    // next flat panel takes a fresh one.
    _hasPendingScreenShotRefresh = _screenController->hasScreenOfTypeName(SELECTOR_SCREEN);
    removeSidePanel();

    GpuStage& stage = GpuStage::instance();
    const Rect area{0, 0, stage.stageWidth(), stage.stageHeight()};
    // The capture is at most a quarter of WIDTH across. With a WIDTH of 1000, a stage 2000 wide
    // gives 0.5 * 0.25 = 0.125, so 250 pixels, and a stage 800 wide gives 0.25, so 200.
    // updateFrom() then stretches the image back over the whole stage.
    const double scale = std::min(1.0, settingsContext().WIDTH / area.width) * CAPTURE_SCALE;
    const auto saved = TamselViewsStateHelper::saveAll();
    TamselViewsStateHelper::setAll(false);
    _screenshot->updateFrom(blurGpuContent(&stage, {.rect = area, .scale = scale}), area.width, area.height);
    TamselViewsStateHelper::restoreAll(saved);
}

void TamselMessageBoxManager::showScreenShot() {
    if (_assignedScreenBlurredBgTex) {
        fitScreenShotToStage();
    }
    const Ref<Image> image = GpuStage::instance().addChild(_screenshot->image);
    // hideScreenShot() leaves the alpha at 0, so a backdrop that returns fades in, while one that
    // is already opaque is left alone when a second panel opens.
    if (image->alpha() < 1) {
        AnimationClock::main().tween(image).to(prop::alpha, 1).over(CAPTURE_FADE_TIME);
    }
}

void TamselMessageBoxManager::hideScreenShot() {
    if (const Ref<DisplayObject> image = TamselViewsStateHelper::mbScreenShot()) {
        // A fade-in still running would raise the alpha again after it is set to 0.
        AnimationClock::main().killTweensOf(image);
        image->removeFromParent();
        image->setAlpha(0);
    }
}

void TamselMessageBoxManager::checkScreenBlurredTextureAvailable() {
    const SettingsContext& settings = settingsContext();
    const Ref<Texture> shared = _screenController->blurredBgTex();
    _assignedScreenBlurredBgTex = shared && settings.isSmartLayout;
    if (_assignedScreenBlurredBgTex) {
        // Set on the image only and not in the ScreenShot's `texture`, so that releasing a capture
        // never disposes the texture that the screens share.
        _screenshot->image->setTexture(shared);
        fitScreenShotToStage();
    }
}

void TamselMessageBoxManager::fitScreenShotToStage() {
    // It lies on the scene's stage, whose units are the window's pixels however the screens are scaled.
    const GpuStage& stage = GpuStage::instance();
    _screenshot->image->setSize(stage.stageWidth(), stage.stageHeight());
}

void TamselMessageBoxManager::onStageResized() {
    // The shared blurred background follows the stage, so that a popup open while the window changes size keeps
    // the whole screen behind it.
    if (_assignedScreenBlurredBgTex) {
        fitScreenShotToStage();
        return;
    }
    // A capture is of the screens at the size they had: it is taken again, behind a popup that shows once the screens
    // have taken the new size, else for the next popup.
    if (_screenshot && _screenshot->image) {
        _screenshot->dirty = true;
        fitScreenShotToStage();
        // Things may have changed by the time this runs: the capture may have been renewed or the
        // last flat panel closed, so both are checked again. A capture that is still dirty then
        // waits for the next flat panel.
        MainLoop::instance().after(0, {this, [this] {
                                           if (_screenshot && _screenshot->dirty && !allFlatPanels().empty()) {
                                               refreshScreenShot();
                                           }
                                       }});
    }
}

void TamselMessageBoxManager::onBlurReset() {
    if (_assignedScreenBlurredBgTex) {
        // The image lets go of the shared texture, but the flag stays set, so no capture is taken
        // until DISPLAY_SCREEN brings the next check.
        _screenshot->image->setTexture(ResX::createEmptyTexture());
    }
}

// The side panel

void TamselMessageBoxManager::removeSidePanel() {
    if (const auto& panel = TamselViewsStateHelper::sidePanelRoot()) {
        panel->removeFromParent();
    }
}

void TamselMessageBoxManager::restoreSidePanel() {
    if (const auto& panel = TamselViewsStateHelper::sidePanelRoot()) {
        // Must come before addChild(), or the listener would take the panel off again as soon as
        // it reached the stage.
        panel->off(DisplayEvent::ADDED_TO_STAGE, this, &TamselMessageBoxManager::removeSidePanel);
        GpuStage::instance().addChild(panel);
    }
}

}
