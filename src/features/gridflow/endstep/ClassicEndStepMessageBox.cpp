/*
 * Runs the base of an end step popup that lives in two scenes: its own classic children, and a GPU
 * container with a black background. The background is built first, then fades in or waits
 * briefly, and only then does onOpaqueBgDisplayed start the content. Pieces, buttons and the top
 * bar are added through the helpers here. Taps from both scenes meet in skip, and dispose takes
 * the GPU container off the shield and away.
 */
#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/System.h"
#include "platform/core/MainLoop.h"
#include "platform/inject/Wiring.h"
#include "platform/input/TouchEvents.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/popups/TamselEventShield.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

constexpr double UNFADED_START_MS = 5;
constexpr Point CONTINUE_ORIGIN{102, 620};
constexpr double CONTINUE_PADDING = 15;
constexpr double BUTTONS_RISE = 245;
constexpr double BUTTONS_DELAY = 0.6;
constexpr double BUTTONS_TIME = 0.3;

}

bool ClassicEndStepMessageBox::perfConstrained() {
    // The platform alone decides, and nothing is measured.
    return System::isAndroid() || System::isDesktop();
}

void ClassicEndStepMessageBox::wire(Wiring& wiring) {
    // The controller may be absent, so its users have to check for it.
    wiring.injectIfPresent(_gameController, "gameController");
}

void ClassicEndStepMessageBox::onCreateOpaqueBg() {
    _gpuContainer = FxParts::sceneRoot(_formater->gpuContainer())->addChild(make<Sprite>());
    _gpuOpaqueBg = _gpuContainer->addChild(make<Quad>(initialWidth(), initialHeight(), 0));
    _gpuOpaqueBg->setAlpha(_customBgAlpha);
    hideSidePanel();
    TamselEventShield::instance().registerTarget(_gpuContainer, {this, &ClassicEndStepMessageBox::gpuCallback});
}

void ClassicEndStepMessageBox::onDisplaying() {
    // The start comes later, by tween or timer, and the box may have been disposed of by then.
    const Callback<> start{this, [this] {
                               if (!disposed()) {
                                   onOpaqueBgDisplayed();
                               }
                           }};
    // The fade ends at the alpha set in onCreateOpaqueBg: with 0.8 it runs from 1 down to 0.8 when
    // coming from black, otherwise from 0 up to 0.8.
    if (_tweenBg) {
        tween(_gpuOpaqueBg)
            .from(prop::alpha, _tweenBgFromBlack ? 1 : 0)
            .over(_opaqueBgTweenTime)
            .ease(Ease::CubicInOut)
            .onComplete(start);
    } else {
        MainLoop::instance().after(UNFADED_START_MS, start);
    }
}

void ClassicEndStepMessageBox::gpuCallback(Event& event) {
    const auto* touches = event.find<TouchData>();
    if (touches && touches->touchOver(_gpuContainer, TouchPhase::Ended)) {
        skip(_curState);
    }
}

void ClassicEndStepMessageBox::onKillEvent(Event& event) {
    // A classic tap can arrive as a touch and a click, and without the filter it would skip twice.
    if (_taps.accepts(event)) {
        skip(_curState);
    }
}

void ClassicEndStepMessageBox::skip(int state) {
    // With _maxSteps at 3, taps in states 0 to 2 change nothing here, and from 3 on the GPU
    // container leaves the shield.
    if (state >= _maxSteps) {
        TamselEventShield::instance().unregisterTarget(_gpuContainer);
    }
}

ShieldFunction ClassicEndStepMessageBox::shieldFunction() {
    return {this, [this](const Ref<DisplayObject>& object) { killMouseEventsOf(object); }};
}

void ClassicEndStepMessageBox::play(const Ref<IEndStepTransition>& piece) {
    addChild(piece);
    if (piece->gpuLayer()) {
        _gpuContainer->addChild(piece->gpuLayer());
    }
    // Triggered last, when both the classic part and the GPU layer have their parents.
    piece->trigger();
}

void ClassicEndStepMessageBox::hideSidePanel() {
    if (const auto panel = settingsView()) {
        panel->hide();
    }
}

void ClassicEndStepMessageBox::showTopBar() {
    _topBar = _topBar ? _topBar : GridFlowParts::createTopBar();
    if (_topBar) {
        // The bar goes beside _gpuContainer and not into it, so hide has to remove it separately.
        _formater->gpuContainer()->addChild(_topBar);
    }
}

Ref<Sprite> ClassicEndStepMessageBox::raiseButtons(const Callback<>& onContinue, const Callback<>& onArrived) {
    auto buttons = addChild(make<Sprite>());
    const auto button = buttons->addChild(make<ClassicMbTutoButton>(Mb::S_MEDIUM, Mb::T_GREEN, _("Continue")));
    // A button 200 wide gets x = 102 + 215 / 2 = 209.5, so a longer translation shifts it right by
    // half its extra width.
    button->setPosition(CONTINUE_ORIGIN + Point{(button->width() + CONTINUE_PADDING) / 2, 0});
    _buttonsHelper->registerButton(button, onContinue);
    // The buttons start 245 lower and arrive after 0.6 + 0.3 = 0.9 seconds.
    tween(buttons).from(prop::y, BUTTONS_RISE).delay(BUTTONS_DELAY).over(BUTTONS_TIME).onComplete(onArrived);
    return buttons;
}

void ClassicEndStepMessageBox::leave(const EventType<>& outcome) {
    if (displayed()) {
        // Listeners hear the outcome before the box hides, and a box no longer displayed reports
        // none.
        dispatch(outcome);
        hide();
    }
}

bool ClassicEndStepMessageBox::hide() {
    if (_topBar) {
        _topBar->removeFromParent();
    }
    return ClassicEmptyMessageBox::hide();
}

void ClassicEndStepMessageBox::dispose() {
    ClassicEmptyMessageBox::dispose();
    // Emptying the member first makes a second dispose skip this block.
    if (const Ref<Sprite> container = std::exchange(_gpuContainer, nullptr)) {
        TamselEventShield::instance().unregisterTarget(container);
        container->removeAndDispose();
    }
}

}
