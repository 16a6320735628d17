/*
 * Runs the opening of a grid as a small state machine: the mission panel slides in, a tap sends it
 * away, then two words zoom in turn and the popup hides. Steps start the next one from a
 * completion callback, and _state says what a tap would cut short. advance() clears the state to
 * NONE as it acts, and zoom() sets it again for the next word. Steps that may be reached late
 * check the state or displayed() first.
 */
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"

#include "domain/tutorial/TutorialState.h"
#include "features/gridflow/GridFlowParts.h"
#include "features/settings/FullScreenController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/helpers/TextZoomEffectHelper.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double PANEL_TIME = 0.25;
constexpr double CUT_TIME = 0.1;
constexpr double HINT_GAP = 20;
constexpr int LINES_IN_FRAME = 2;
constexpr double READY_SIZE = 100;
constexpr double GO_SIZE = 140;

struct ZoomTimes {
    double phase;
    double readyHold;
    double goHold;
};

// Slow mode gets shorter times, for instance a "READY?" hold of 0.2 seconds instead of 0.5.
constexpr ZoomTimes zoomTimes(bool slowMode) {
    return slowMode ? ZoomTimes{0.15, 0.2, 0.1} : ZoomTimes{0.2, 0.5, 0.2};
}

// Killing the running tweens first also drops their completion callbacks: dropPanel() relies on
// this, so that the fade-in of _character can't set MISSION_DISPLAY afterwards.
auto fade(const Ref<Sprite>& piece, double alpha, double seconds = PANEL_TIME) {
    killTweensOf(piece);
    return tween(piece).to(prop::alpha, alpha).over(seconds);
}

}

ClassicReadyGoMessageBox::ClassicReadyGoMessageBox(const Ref<GridTransitionFormater>& formater, bool fadeFromBlack)
    : _formater(formater) {
    _tweenBg = fadeFromBlack;
    _tweenBgFromBlack = fadeFromBlack;
}

void ClassicReadyGoMessageBox::wire(Wiring& wiring) {
    wiring.injectIfPresent(_gameController, "gameController");
    wiring.injectIfPresent(_fullScreenController);
    // Waits for the injections to be done; with no controller present, slow mode stays off.
    wiring.postConstruct([this] { _slowMode = _gameController && _gameController->inSlowMode(); });
}

// Takes mouse events from the piece and remembers it, so that dispose() can give them back.
Ref<Sprite> ClassicReadyGoMessageBox::shielded(const Ref<Sprite>& piece) {
    return _shielded.emplace_back(killMouseEventsOf(piece));
}

void ClassicReadyGoMessageBox::onBuildMb() {
    buildPanel();
    buildFullScreenButton();
    _ready = shielded(make<BigWording>(_("READY?"), READY_SIZE));
    _go = shielded(make<BigWording>(_("Go!"), GO_SIZE));
    ClassicEmptyMessageBox::onBuildMb();
    // Displayed from the start, so that it can be hidden at any moment.
    onIntroComplete();
    _state = TITLE;
}

void ClassicReadyGoMessageBox::buildPanel() {
    _panel = addChild(make<Sprite>());
    _panel->setVisible(false);
    const auto frame = _panel->addChild(shielded(symbol("missions.FrameBase")));
    const auto extension = _panel->addChild(shielded(symbol("missions.FrameExt")));
    const auto hint = _panel->addChild(symbol("missions.GenDescriptionContainer"));
    if (_formater->isTimed()) {
        _panel->addChild(shielded(symbol("missions.TimedMissionOverlay")));
    }
    _character = _panel->addChild(shielded(_formater->missionCharacter()));
    _character->setAlpha(0);

    const Ref<Clip> texts = symbol("missions.DesciptionContainer");
    fillField(*texts, "_title", _formater->missionTitle());
    const auto description = fillField(*texts, "_description", _formater->missionDescription());
    // Needs the text filled in first: three lines show the extension, two do not. The hint further
    // down is placed under the extension only when it shows, so this also has to come before that.
    extension->setVisible(description->numLines() > LINES_IN_FRAME);
    _texts = _panel->addChild(shielded(texts));
    _texts->setAlpha(0);

    fillField(*hint, "_tf",
              settingsContext().isCanvasLayout() ? _("Click anywhere to start!") : _("Tap anywhere to start!"));
    hint->setPosition((initialWidth() - hint->width()) / 2,
                      (extension->visible() ? extension : frame)->bounds().bottom() + HINT_GAP);
    hint->setTouchable(false);
    _hint = hint;
}

void ClassicReadyGoMessageBox::buildFullScreenButton() {
    _fullScreenButton = _panel->addChild(make<ClassicMbButton>(Mb::S_SMALL, Mb::T_GREEN, _("Fullscreen")));
    // Placed by the hint's bounds, so the hint has to be built and positioned before.
    _fullScreenButton->setPosition((initialWidth() - _fullScreenButton->width()) / 2, _hint->bounds().bottom());
    _fullScreenButton->setVisible(settingsContext().isCanvasLayout() && !FullScreenController::isFullScreen());
    _buttonsHelper->registerButton(_fullScreenButton, {this, &ClassicReadyGoMessageBox::dismissPanel});
}

void ClassicReadyGoMessageBox::onOpaqueBgDisplayed() {
    // The popup may have been hidden or tapped before the backdrop was ready, and then the panel
    // must not come in.
    if (!displayed() || _state != TITLE) {
        return;
    }
    if (TutorialState::isActive()) {
        hide();
        return;
    }
    if (_fullScreenController) {
        _fullScreenController->registerClassicFullScreenButton(_fullScreenButton);
    }
    _hint->setAlpha(0);
    _panel->setVisible(true);
    tween(_panel)
        .from(prop::x, -initialWidth())
        .over(PANEL_TIME)
        .ease(Ease::CubicInOut)
        .onComplete({this, &ClassicReadyGoMessageBox::showContent});
}

void ClassicReadyGoMessageBox::showContent() {
    // A tap during the slide has already sent the panel away, and its content must not fade back
    // in.
    if (_state != TITLE) {
        return;
    }
    fade(_texts, 1);
    fade(_hint, 1);
    // Until this fade ends the state is still TITLE, so an earlier tap, or the auto play below,
    // takes the quick way out through dropPanel().
    fade(_character, 1).onComplete({this, [this] { _state = MISSION_DISPLAY; }});
    if (settingsContext().AUTO_PLAY_END_STEP) {
        advance();
    }
}

void ClassicReadyGoMessageBox::onKillEvent(Event& event) {
    if (_taps.accepts(event)) {
        advance();
    }
}

void ClassicReadyGoMessageBox::advance() {
    // With NONE in place at once, a second tap during the transition does nothing.
    switch (std::exchange(_state, NONE)) {
    case TITLE:
        dropPanel();
        break;
    case MISSION_DISPLAY:
        dismissPanel();
        break;
    case READY:
        cutShort(_ready, {this, &ClassicReadyGoMessageBox::showGo});
        break;
    case GO:
        cutShort(_go, {this, &ClassicReadyGoMessageBox::hide});
        break;
    case NONE:
        break;
    }
}

void ClassicReadyGoMessageBox::dropPanel() {
    fade(_texts, 0);
    fade(_character, 0, CUT_TIME).onComplete({this, &ClassicReadyGoMessageBox::showReady});
}

void ClassicReadyGoMessageBox::dismissPanel() {
    // The fullscreen button comes here without passing through advance(), so the state is cleared
    // here too.
    _state = NONE;
    _fullScreenButton->setTouchable(false);
    fade(_texts, 0);
    fade(_hint, 0);
    // The slide starts only after the fade, so "READY?" comes 0.25 + 0.25 = 0.5 seconds after the
    // tap, against 0.1 through dropPanel().
    fade(_character, 0).onComplete({this, [this] {
                                        tween(_panel)
                                            .to(prop::x, initialWidth())
                                            .over(PANEL_TIME)
                                            .onComplete({this, &ClassicReadyGoMessageBox::showReady});
                                    }});
}

void ClassicReadyGoMessageBox::showReady() {
    _panel->removeFromParent();
    zoom(READY, _ready, zoomTimes(_slowMode).readyHold, {this, &ClassicReadyGoMessageBox::showGo});
}

void ClassicReadyGoMessageBox::showGo() {
    zoom(GO, _go, zoomTimes(_slowMode).goHold, {this, &ClassicReadyGoMessageBox::hide});
}

void ClassicReadyGoMessageBox::zoom(State state, const Ref<Sprite>& word, double hold, const Callback<>& next) {
    // The popup may have been hidden while the previous step was ending; a word started then would
    // make taps count again.
    if (!displayed()) {
        return;
    }
    _state = state;
    const double phase = zoomTimes(_slowMode).phase;
    word->setPosition(initialWidth() / 2, initialHeight() / 2);
    make<TextZoomEffectHelper>(
        this, word, TextZoomOptions{.onComplete = next, .animsDuration = {phase, phase, phase}, .fadeDelay = hold});
    if (settingsContext().AUTO_PLAY_END_STEP) {
        advance();
    }
}

void ClassicReadyGoMessageBox::cutShort(const Ref<Sprite>& word, const Callback<>& next) {
    fade(word, 0, CUT_TIME).onComplete(next);
}

void ClassicReadyGoMessageBox::onHiding() {
    // Taps during the hiding find NONE and do nothing. The backdrop flag is set even when the
    // constructor cleared it, so skipping the fade at the start doesn't carry over to the end.
    _state = NONE;
    _tweenBg = true;
    ClassicEmptyMessageBox::onHiding();
}

void ClassicReadyGoMessageBox::dispose() {
    // Emptying the list as it is read keeps a second dispose() from restoring the same pieces
    // again.
    for (const Ref<Sprite>& piece : std::exchange(_shielded, {})) {
        restoreMouseEventsOf(piece);
    }
    if (_fullScreenController && _fullScreenButton) {
        _fullScreenController->unregisterClassicFullScreenButton(_fullScreenButton);
    }
    ClassicEmptyMessageBox::dispose();
}

}
