/*
 * Plays the celebration of a won step as a chain of pieces: each one gets its callback when it is
 * made, and on completion it is removed and the next one is played. All pieces and panels are made
 * together once the backdrop has appeared, but each is added only when its turn comes. With no
 * stars, the chain goes from the congratulations straight to the results. `_curState` names the
 * stage that a tap may skip, and Continue and Retry both end in leave().
 */
#include "features/gridflow/endstep/ClassicStepWinMessageBox.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/panels/GridSnapshotContainer.h"
#include "features/gridflow/panels/LeaderboardContainer.h"
#include "features/gridflow/panels/TimeRecordContainer.h"
#include "features/gridflow/stars/StarsCongrats.h"
#include "features/gridflow/stars/StarsIntro.h"
#include "features/gridflow/stars/StarsMoveUp.h"
#include "features/gridflow/stars/StarsShine.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline features {
namespace {

constexpr Point TIME_BASE{419, 172};
constexpr Point RETRY_POSITION{9, 4};
constexpr double WEB_RETRY_Y = 20;

}

void ClassicStepWinMessageBox::wire(Wiring& wiring) {
    ClassicEndStepMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

// Both sets of classes take the same constructor arguments, so the choice of layer is only a
// choice of types. The shine gets no callback, as nothing waits for its end.
template <class Congrats, class Intro, class MoveUp, class Shine>
void ClassicStepWinMessageBox::buildPieces() {
    using Self = ClassicStepWinMessageBox;
    const int stars = _formater->starAmount();
    _congratzContainer = make<Congrats>(Callback<>(this, &Self::onCongratzComplete), shieldFunction());
    _starsCongratz = make<Intro>(Callback<>(this, &Self::onFullStarDisplayComplete), shieldFunction(), stars);
    _starsMoveUp = make<MoveUp>(Callback<>(this, &Self::onStarAnimComplete), shieldFunction(), stars);
    _starsUpShine = make<Shine>(nullptr, shieldFunction(), stars);
}

void ClassicStepWinMessageBox::buildPanels() {
    _timeRecord =
        make<TimeRecordContainer>(nullptr, shieldFunction(), _formater->oldTime(), _formater->newTime(), TIME_BASE);
    _gridSnap = make<GridSnapshotContainer>(nullptr, shieldFunction(), _formater->gridSnapshot(),
                                            _formater->gridWidth(), _formater->gridHeight());
    _lbContainer = make<LeaderboardContainer>(nullptr, shieldFunction());
}

void ClassicStepWinMessageBox::onOpaqueBgDisplayed() {
    onIntroComplete();
    if (perfConstrained()) {
        buildPieces<GpuStarsCongrats, GpuStarsIntro, GpuStarsMoveUp, GpuStarsShine>();
    } else {
        buildPieces<WinCongratzContainer, StarsIntroContainer, StarsMoveUpContainer, StarsUpShineContainer>();
    }
    buildPanels();
    // Every part has to exist by now: unlike dispose(), this loop does not test for null.
    for (const Ref<Sprite>& part : parts()) {
        part->setY(settingsContext().platformElementOffset());
    }

    // Set before play(), so that a piece completing within its trigger would not have its STEP2
    // overwritten.
    _curState = STEP1;
    play(_congratzContainer);
    if (inSlowMode() || settingsContext().AUTO_PLAY_END_STEP) {
        skip(ALL_STEP);
    }
}

void ClassicStepWinMessageBox::skip(int state) {
    ClassicEndStepMessageBox::skip(state);
    // Cleared before the piece is skipped, because its callback may run at once and set STEP2,
    // which has to last. Until then a tap finds no stage to skip.
    _curState = 0;
    if (state == STEP1) {
        _congratzContainer->skip({this, &ClassicStepWinMessageBox::onCongratzComplete});
    } else if (state == STEP2) {
        skipStarsIntro();
    } else if (state == ALL_STEP) {
        _congratzContainer->skip({this,
                                  [this] {
                                      // The order matters: onCongratzComplete() adds the intro,
                                      // and skipStarsIntro() acts only on an intro that has a
                                      // parent.
                                      onCongratzComplete();
                                      skipStarsIntro();
                                  }},
                                 0);
    }
}

void ClassicStepWinMessageBox::skipStarsIntro() {
    // With no stars the intro was disposed without being added, so it has no parent and is left
    // alone.
    if (_starsCongratz->parent()) {
        _starsCongratz->skip();
    }
}

void ClassicStepWinMessageBox::onCongratzComplete() {
    // A completion that arrives after the popup's disposal must not play pieces that are disposed
    // too.
    if (disposed()) {
        return;
    }
    _curState = STEP2;
    _congratzContainer->removeAndDispose();
    if (_formater->starAmount() > 0) {
        play(_starsCongratz);
    } else {
        // The intro never gets its turn without stars, so it is disposed here, and the move up is
        // passed over as well.
        _starsCongratz->dispose();
        onStarAnimComplete();
    }
}

void ClassicStepWinMessageBox::onFullStarDisplayComplete() {
    _starsCongratz->removeAndDispose();
    dispatch(EVENT_TRIGGER_FADE_OUT);
    play(_starsMoveUp);
}

void ClassicStepWinMessageBox::onStarAnimComplete() {
    hideSidePanel();
    _starsMoveUp->removeAndDispose();
    // With stars this is the second dispatch of the event; without them it is the only one, as
    // onFullStarDisplayComplete() is bypassed.
    dispatch(EVENT_TRIGGER_FADE_OUT);
    showTopBar();
    play(_starsUpShine);
    addChild(_timeRecord)->trigger();
    addChild(_gridSnap)->trigger();
    addChild(_lbContainer)->init();
    _lbContainer->trigger();
    addTitleAndButtons();
}

void ClassicStepWinMessageBox::addTitleAndButtons() {
    const SettingsContext& settings = settingsContext();
    const auto banner = addChild(GridFlowParts::createTopBanner(_formater->title(), _formater->description()));
    const auto buttons = raiseButtons({this, &ClassicStepWinMessageBox::onValidate},
                                      {this, &ClassicStepWinMessageBox::onButtonsTweenComplete});
    buttons->childAt(0)->moveBy(0, settings.platformElementOffset());

    const TutorialGate& tutorial = TutorialGate::instance();
    // On this way `_topLeftBtn` stays null, which is why the later callbacks test it.
    if (tutorial.currentGridHasNonEmptyTuto() || !tutorial.showRetry()) {
        return;
    }
    _topLeftBtn = buttons->addChild(make<ClassicMbButton>(Mb::S_SMALL, Mb::T_ORANGE, _("Retry")));
    _topLeftBtn->setPosition(RETRY_POSITION.x, settings.isCanvasLayout() ? WEB_RETRY_Y : RETRY_POSITION.y);
    // Stays hidden while the container slides up; onButtonsTweenComplete() shows it.
    _topLeftBtn->setVisible(false);
    _buttonsHelper->registerButton(_topLeftBtn, {this, &ClassicStepWinMessageBox::onRetry});
    // Puts the banner at half of the space that Retry takes from the left edge: a button 91 wide
    // ends at 9 + 91 = 100, which gives x = 50.
    banner->setX((RETRY_POSITION.x + _topLeftBtn->width()) / 2);
}

void ClassicStepWinMessageBox::onButtonsTweenComplete() {
    if (_topLeftBtn) {
        _topLeftBtn->setVisible(true);
    }
    _lbContainer->requestRankingSoon(_dispatcher);
}

void ClassicStepWinMessageBox::onValidate() {
    if (_topLeftBtn) {
        _topLeftBtn->setVisible(false);
    }
    leave(EVENT_BACK_TO_MAP);
}

void ClassicStepWinMessageBox::dispose() {
    for (const Ref<Sprite>& part : parts()) {
        // The parts are null if the popup goes before its backdrop was displayed. Pieces that the
        // chain has already ended are disposed again here, so their dispose() has to bear being
        // repeated.
        if (part) {
            part->dispose();
        }
    }
    ClassicEndStepMessageBox::dispose();
}

std::vector<Ref<Sprite>> ClassicStepWinMessageBox::parts() const {
    // The entries are null until onOpaqueBgDisplayed() has built them. A part left out of this
    // list would get neither the vertical offset nor its disposal here.
    return {_congratzContainer, _starsCongratz, _starsMoveUp, _starsUpShine, _timeRecord, _gridSnap, _lbContainer};
}

}
