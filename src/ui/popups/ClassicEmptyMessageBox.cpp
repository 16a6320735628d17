/*
 * Fades a modal popup's backdrop in and out and leaves the movement of the content to subclasses.
 * onDisplaying builds the popup, then fades the backdrop or shows it at once, and ends in
 * onOpaqueBgDisplayed; onHiding mirrors this and ends in onOpaqueBgHidden. Both hooks are empty
 * here, so the base class's onDisplaying and onHiding are reached only when a subclass goes on to
 * call onIntroComplete and onOutroComplete.
 */
#include "ui/popups/ClassicEmptyMessageBox.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "platform/core/MainLoop.h"
#include "platform/input/MouseEvents.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/TamselEventShield.h"
#include "ui/popups/TamselMessageBoxManager.h"

namespace quarrow::inline ui {
namespace {

constexpr Rgb PANEL_BG_COLOR = 0xFFFFFF;
constexpr double PANEL_BG_ALPHA = 0.35;
constexpr double PHONE_PANEL_BG_ALPHA = 0.45;
constexpr double BG_HIDE_DELAY = 0.2;
/// Without a fade, a flat panel takes as long all the same.
constexpr double PANEL_WAIT = 0.5;
constexpr double BG_DISPLAYED_MS = 5;

}

ClassicEmptyMessageBox::ClassicEmptyMessageBox() : _buttonsHelper(make<ClassicButtonHelper>()) {
    _modal = true;
    _eventShield = &TamselEventShield::instance();
}

double ClassicEmptyMessageBox::initialWidth() {
    return settingsContext().WIDTH;
}

double ClassicEmptyMessageBox::initialHeight() {
    return settingsContext().HEIGHT;
}

bool ClassicEmptyMessageBox::isValidateEvent(const Event& event) {
    return event.type() == MouseEvent::CLICK || event.type() == MouseEvent::TOUCH_BEGIN;
}

void ClassicEmptyMessageBox::onCreateOpaqueBg() {
    _initBgW = settingsContext().WIDTH;
    _initBgH = settingsContext().HEIGHT;
    // Replaces _customBgAlpha itself, so that showBackdropAtOnce and onHiding later use the
    // panel's opacity too.
    if (TamselConfig::instance().isMobile() && isFlatPanel()) {
        _customBgAlpha = settingsContext().isSmartLayout ? PHONE_PANEL_BG_ALPHA : PANEL_BG_ALPHA;
        _initBgColor = PANEL_BG_COLOR;
    }
    _initBgAlpha = _customBgAlpha;
    MessageBox::onCreateOpaqueBg();
}

void ClassicEmptyMessageBox::onDisplaying() {
    // The backdrop must not count when the popup measures itself.
    removeChild(_opaqueBg);
    onBuildMb();
    if (_tweenBg && _opaqueBg) {
        // Only the start value is given, so the backdrop ends at the alpha it already has: up from
        // 0, or from 1 when it starts black.
        tween(_opaqueBg)
            .from(prop::alpha, _tweenBgFromBlack ? 1 : 0)
            .over(_opaqueBgTweenTime)
            .ease(Ease::CubicInOut)
            .onComplete({this, &ClassicEmptyMessageBox::onOpaqueBgDisplayed});
    } else if (isFlatPanel()) {
        delayedCall(PANEL_WAIT, {this, &ClassicEmptyMessageBox::showBackdropAtOnce});
    } else {
        showBackdropAtOnce();
    }
}

void ClassicEmptyMessageBox::onBuildMb() {
    if (_opaqueBg) {
        // The backdrop is a child of the popup, so a popup at (200, 100) needs it at (-200, -100)
        // to cover the screen from its corner. The popup's position must therefore be final by
        // now.
        _opaqueBg->setPosition(-position());
        addChildAt(_opaqueBg, 0);
    }
}

void ClassicEmptyMessageBox::showBackdropAtOnce() {
    // A flat panel gets here after a delay, in which the popup may have been disposed.
    if (disposed()) {
        return;
    }
    if (_opaqueBg) {
        _opaqueBg->setAlpha(_customBgAlpha);
    }
    // Goes through the main loop, so that onOpaqueBgDisplayed does not run inside onDisplaying.
    MainLoop::instance().after(BG_DISPLAYED_MS, {this, &ClassicEmptyMessageBox::onOpaqueBgDisplayed});
}

void ClassicEmptyMessageBox::onIntroComplete() {
    uncacheContent();
    MessageBox::onDisplaying();
}

void ClassicEmptyMessageBox::onHiding() {
    if (_opaqueBg && _tweenBg) {
        tween(_opaqueBg)
            .to(prop::alpha, 0)
            .delay(BG_HIDE_DELAY)
            .over(_opaqueBgTweenTime)
            .ease(Ease::CubicInOut)
            .onComplete({this, &ClassicEmptyMessageBox::onOpaqueBgHidden});
        return;
    }
    if (_opaqueBg) {
        _opaqueBg->setAlpha(_customBgAlpha);
    }
    // Without a fade the hook runs inside onHiding itself; with the default times it follows after
    // 0.2 + 0.5 = 0.7 seconds.
    onOpaqueBgHidden();
}

void ClassicEmptyMessageBox::onOutroComplete() {
    uncacheContent();
    MessageBox::onHiding();
}

void ClassicEmptyMessageBox::uncacheContent() {
    const TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (manager.screenController() && manager.messageBoxCount() <= 1) {
        manager.screenController()->resumeRefresh();
    }
}

void ClassicEmptyMessageBox::dispose() {
    _buttonsHelper->dispose();
    MessageBox::dispose();
}

}
