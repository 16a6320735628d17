/*
 * Plays the popup between two grids: title, snapshot of the solved board, subtitle and buttons
 * come in on a timeline, and an outro ends in EVENT_GOTO_NEXT or EVENT_BACK_TO_MAP. construct()
 * builds the pieces, and the first display of the backdrop adds them and starts the intro. _phase
 * decides what input may do: goOn() and askToQuit() act only while Choosing, and whenHidden() only
 * while Confirming. Asking to quit hides the popup but keeps it alive, so a refusal can display
 * the same object again.
 */
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"

#include "domain/economy/MobileReward.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/panels/GridSnapshotContainer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "lumo/time/Time.h"
#include "lumo/utils/Strings.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double TITLE_Y = 160;
constexpr double FRAME_Y = 232;
constexpr double GAP = 14;
constexpr Point CORNER{9, 4};
constexpr double BUTTON_FADE_TIME = 0.1;
constexpr double NUDGE = 10;

// The top edge sits GAP below the lower edge of the piece above: y 232 and height 200 give 232 +
// 200 + 14 = 446.
void centerBelow(DisplayObject& piece, const DisplayObject& above) {
    piece.setPosition(CENTER_X - piece.width() / 2, above.y() + above.height() + GAP);
}

}

void ClassicPreliminaryWinMessageBox::wire(Wiring& wiring) {
    wiring.inject(_sessionModel, "sessionModel");
}

void ClassicPreliminaryWinMessageBox::construct() {
    ClassicEmptyMessageBox::construct();
    _title = killMouseEventsOf(make<BigWording>(Algo::removeEndOfStringDot(_("Well Done!"))));
    _title->setPosition(CENTER_X, TITLE_Y);
    _title->setScale(0.2);
    _title->setAlpha(0);
    _fx = killMouseEventsOf(symbol("endstep.fx.PreliminaryFx"));
    _fx->setPosition(_title->position());

    _frame = symbol("endstep.FrameScreenShotGrid");
    _frame->addChild(GridSnapshotContainer::centeredInWindow(_formater->gridSnapshot()));
    _frame->setPosition(CENTER_X - _frame->width() / 2, FRAME_Y);
    _frame->setAlpha(0);

    _subtitle = killMouseEventsOf(symbol("endstep.txt.WordingPreliminary"));
    fillField(*_subtitle, "_label", Algo::removeEndOfStringDot(_formater->description()));
    centerBelow(*_subtitle, *_frame);
    buildButtons();
}

void ClassicPreliminaryWinMessageBox::buildButtons() {
    _continueButton = make<ClassicMbTutoButton>(Mb::S_MEDIUM, Mb::T_GREEN, _("Continue"));
    centerBelow(*_continueButton, *_subtitle);
    _skipButton = make<ClassicMbTutoButton>(Mb::S_MEDIUM, Mb::T_ORANGE,
                                            settingsContext().isMobileLayout() ? _("Continue") : _("Skip"));
    _quitButton = make<ClassicMbButton>(Mb::S_SMALLEST, Mb::T_RED, _("Quit"));
    _quitButton->setPosition(CORNER);
    _buttonsHelper->registerButton(_continueButton, {this, &ClassicPreliminaryWinMessageBox::goOn});
    _buttonsHelper->registerButton(_quitButton, {this, &ClassicPreliminaryWinMessageBox::askToQuit});
    for (const Ref<Sprite>& button : buttons()) {
        button->setAlpha(0);
    }
}

void ClassicPreliminaryWinMessageBox::onOpaqueBgDisplayed() {
    onIntroComplete();
    _timeline = make<Timeline>();
    // exchange() hands back the old flag, so the content and the intro come once; after a refused
    // quit only the buttons fade in again.
    if (!std::exchange(_introPlayed, true)) {
        addContent();
        playIntro();
        return;
    }
    for (const Ref<Sprite>& button : buttons()) {
        _timeline->append(tween(button).to(prop::alpha, 1).over(BUTTON_FADE_TIME));
    }
}

void ClassicPreliminaryWinMessageBox::addContent() {
    // Children added later lie on top, so the effect stays behind the frame and the title.
    make<TimedClipController>(addChild(_fx), TimedClipParams::defaultPlayOnce())->play();
    const DataSession& solved = *_sessionModel->current();
    fillField(*_frame, "_gridSizeTf", gridSizeLabel(solved.columns(), solved.rows()));
    addChild(_frame);
    addChild(_title);
    addChild(_subtitle);

    // Reaching the maximum exactly already counts as perfect: 80 of 80 gives MODE_SOLVE_PERFECT,
    // 79 gives MODE_CONTINUE.
    _mode = solved.dps() >= solved.maxDps() ? MODE_SOLVE_PERFECT : MODE_CONTINUE;
    addChild(_continueButton);
    if (_sessionModel->isMapAllowed()) {
        addChild(_quitButton);
    }
}

void ClassicPreliminaryWinMessageBox::playIntro() {
    // The title takes 0.2 + 0.1 + 0.1 = 0.4 seconds to pop in before onTitleSettled() runs. The
    // subtitle then slides in from one popup width to the left of its place, and is nudged 10 to
    // the right and back.
    _timeline->append(tween(_title).to(prop::scale, 1).to(prop::alpha, 1).over(0.2))
        .append(tween(_title).to(prop::scale, 1.3).over(0.1))
        .append(tween(_title).to(prop::scale, 1).over(0.1))
        .call({this, &ClassicPreliminaryWinMessageBox::onTitleSettled})
        .appendTogether({tween(_subtitle).from(prop::x, _subtitle->x() - initialWidth()).over(0.15),
                         tween(_frame).to(prop::alpha, 1).over(0.4)})
        .append(tween(_subtitle).by(prop::x, NUDGE).over(0.1))
        .append(tween(_subtitle).by(prop::x, -NUDGE).over(0.1));
    // Read once before the loop, since each insertion at the end lengthens the timeline and would
    // start the next button later.
    const double buttonsTime = _timeline->duration();
    for (const Ref<Sprite>& button : buttons()) {
        _timeline->insert(buttonsTime, tween(button).to(prop::alpha, 1).over(BUTTON_FADE_TIME));
    }
}

void ClassicPreliminaryWinMessageBox::onTitleSettled() {
    // The bar covers the board's own until the screens shown next come above it. It lies on the screen that the
    // popup covers, and goes with it, rather than on the scene, where one more would stay after every such popup.
    const Ref<ScreenController> screens = ScreenController::current();
    const Ref<Screen> covered =
        screens && !screens->currentScreens().empty() ? screens->currentScreens().back() : nullptr;
    if (const Ref<Image> bar = covered ? createTopBar() : nullptr) {
        covered->addChild(bar)->setY(0);
    }
    dispatch(EVENT_FADE_OUT);
    // goOn() reaches playOutro(), which kills the timeline this call comes from, so the rest of
    // the intro is skipped.
    if (settingsContext().AUTO_PLAY_END_STEP) {
        goOn();
    }
}

void ClassicPreliminaryWinMessageBox::goOn() {
    // playOutro() moves the phase to Leaving, so a second press can't win a second life.
    if (_phase == Phase::Choosing) {
        // The lives model is not in the reward registry, so the life that the grid won goes to it directly, and
        // before the next grid asks for one.
        _gameModel->hpCache()->doReward(MobileReward(MobileReward::TYPE_HP, 1));
        playOutro(EVENT_GOTO_NEXT);
    }
}

void ClassicPreliminaryWinMessageBox::askToQuit() {
    if (_phase != Phase::Choosing) {
        return;
    }
    // Set before hide(), because dispose() leaves the popup alone only while it is both Confirming
    // and hidden.
    _phase = Phase::Confirming;
    hide();
    confirmQuit({this,
                 [this] {
                     whenHidden({this, &ClassicPreliminaryWinMessageBox::quit});
                 }},
                {this, [this] {
                     whenHidden({this, &ClassicPreliminaryWinMessageBox::comeBack});
                 }});
}

// An answer may come while the popup is still on its way out. It is then kept until
// onOpaqueBgHidden() runs it; if the popup has already hidden, it runs at once.
void ClassicPreliminaryWinMessageBox::whenHidden(const Callback<>& answer) {
    if (_phase != Phase::Confirming) {
        return;
    }
    _pendingAnswer = answer;
    if (hidden()) {
        _pendingAnswer.consume();
    }
}

void ClassicPreliminaryWinMessageBox::onOpaqueBgHidden() {
    // Each display makes a backdrop of its own.
    removeChild(_opaqueBg);
    onOutroComplete();
    // Last, because the answer may be comeBack(), which displays the popup again and needs the old
    // backdrop removed first.
    _pendingAnswer.consume();
}

void ClassicPreliminaryWinMessageBox::comeBack() {
    _phase = Phase::Choosing;
    _tweenBg = true;
    // The buttons may still be opaque from the first display, and the fade in
    // onOpaqueBgDisplayed() shows only if it starts from 0.
    for (const Ref<Sprite>& button : buttons()) {
        button->setAlpha(0);
    }
    display(MBQDefinitions::MBQ_CONFIRM);
}

// Reached with the popup already hidden, so the outro plays unseen and ends in dispose() rather
// than hide().
void ClassicPreliminaryWinMessageBox::quit() {
    if (!TutorialState::EoFUE()) {
        _gameModel->hpCache()->winHp(1);
    }
    playOutro(EVENT_BACK_TO_MAP);
}

void ClassicPreliminaryWinMessageBox::playOutro(const EventType<>& outcome) {
    // Leaving shuts out further choices and lets dispose() go through even when the popup is
    // hidden.
    _phase = Phase::Leaving;
    settingsContext().LAST_GRID_STARTED_TS = Time::universal();
    _timeline->kill();
    _timeline = make<Timeline>();
    for (const Ref<Sprite>& button : buttons()) {
        _timeline->insert(0, tween(button).to(prop::alpha, 0).over(BUTTON_FADE_TIME));
    }
    // The three moves end together at 0.5 seconds (0.1 + 0.4 for the subtitle, 0.3 + 0.2 for the
    // others), and the outcome is sent after that.
    _timeline
        ->appendTogether({tween(_subtitle).by(prop::x, initialWidth()).delay(0.1).over(0.4),
                          tween(_title).to(prop::scale, 1.4).to(prop::alpha, 0).delay(0.3).over(0.2),
                          tween(_frame).to(prop::alpha, 0).delay(0.3).over(0.2)})
        .call({this, [this, outcome] {
                   dispatch(outcome);
                   _tweenBg = false;
                   if (hidden()) {
                       dispose();
                   } else {
                       hide();
                   }
               }});
}

// Does nothing while a quit is being confirmed, as the pieces must survive for comeBack().
// Otherwise it undoes each killMouseEventsOf() made in construct().
void ClassicPreliminaryWinMessageBox::dispose() {
    if (_phase == Phase::Confirming && hidden()) {
        return;
    }
    if (_timeline) {
        _timeline->kill();
    }
    restoreMouseEventsOf(_title);
    restoreMouseEventsOf(_fx);
    restoreMouseEventsOf(_subtitle);
    ClassicEmptyMessageBox::dispose();
}

}
