/*
 * Plays two pieces in turn, the congratulations and the treasure's reveal, and then shows the
 * results. The reveal holds two callbacks: onFadeOut() brings the top bar and the banner, and
 * onTreasureDisplayed() leads to the snapshot and the Continue button. The time record comes last,
 * once the button has slid up. `_curState` goes from CONGRATULATING to REVEALING, and to 0 when
 * the reveal is skipped.
 */
#include "features/gridflow/endstep/ClassicTreasureStepWinMessageBox.h"

#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/panels/GridSnapshotContainer.h"
#include "features/gridflow/panels/TimeRecordContainer.h"
#include "features/gridflow/treasure/TreasureCongrats.h"
#include "features/gridflow/treasure/TreasureReveal.h"
#include "lumo/context/SettingsContext.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

using Self = ClassicTreasureStepWinMessageBox;

constexpr Point TIME_BASE{217, 202};
constexpr double TREASURE_Y = 35;
constexpr double ICON_MARGIN = 50;
constexpr double ICON_Y = 555;
constexpr double ICON_TRAVEL = 420;
constexpr double ICON_BOUNCE = 20;

}

template <class Congrats, class Reveal>
void ClassicTreasureStepWinMessageBox::buildPieces() {
    // Slow mode takes the style of a treasure already owned, even for a new one.
    const bool ownStyle = _formater->ownTreasure() || inSlowMode();
    _congrats = make<Congrats>(Callback<>(this, &Self::onCongratzComplete), shieldFunction(), ownStyle);
    _treasure = make<Reveal>(Callback<>(this, &Self::onTreasureDisplayed), shieldFunction(),
                             Callback<>(this, &Self::onFadeOut), _formater->treasureInfo(), ownStyle);
    _treasure->setY(TREASURE_Y);
}

void ClassicTreasureStepWinMessageBox::onOpaqueBgDisplayed() {
    onIntroComplete();
    if (perfConstrained()) {
        buildPieces<GpuTreasureCongrats, GpuTreasureIntro>();
    } else {
        buildPieces<TreasureCongratzContainer, TreasureDisplayContainer>();
    }
    _timeRecord = make<TimeRecordContainer>(nullptr, shieldFunction(), _formater->oldTime(), _formater->newTime(),
                                            TIME_BASE, false);
    _gridSnap = make<GridSnapshotContainer>(nullptr, shieldFunction(), _formater->gridSnapshot(),
                                            _formater->gridWidth(), _formater->gridHeight());

    _curState = CONGRATULATING;
    play(_congrats);
    // Slow mode skips only the congratulations here, while automatic play goes on to skip the
    // reveal in onCongratzComplete().
    if (inSlowMode() || settingsContext().AUTO_PLAY_END_STEP) {
        skip(_curState);
    }
}

void ClassicTreasureStepWinMessageBox::skip(int state) {
    ClassicEndStepMessageBox::skip(state);
    // The state is left as it is: the piece's completion moves it on to REVEALING.
    if (state == CONGRATULATING) {
        _congrats->skip();
    } else if (state == REVEALING) {
        // The congratulations are already disposed at this stage, but `_congrats` still holds the
        // object, so its sound can be stopped.
        _congrats->stopSound();
        _treasure->skip();
        _curState = 0;
    }
}

void ClassicTreasureStepWinMessageBox::onCongratzComplete() {
    _curState = REVEALING;
    _congrats->removeAndDispose();
    play(_treasure);
    if (settingsContext().AUTO_PLAY_END_STEP) {
        skip(_curState);
    }
}

void ClassicTreasureStepWinMessageBox::onFadeOut() {
    hideSidePanel();
    dispatch(EVENT_TRIGGER_FADE_OUT);
    showTopBar();
    addChild(GridFlowParts::createTopBanner(_formater->title(), _formater->description()));
}

void ClassicTreasureStepWinMessageBox::onTreasureDisplayed() {
    // In slow mode the icon and its slide are left out, and the results come at once.
    if (inSlowMode()) {
        showEndContent();
        return;
    }
    const auto icon = addChild(GridFlowParts::symbol("endstep.EndTreasureWinIco"));
    // With an initial width of 760 and an icon 60 wide, it rests at 760 - 50 - 60 = 650 and slides
    // in from 650 + 420 = 1070.
    icon->setPosition(initialWidth() - ICON_MARGIN - icon->width(), ICON_Y);
    make<Timeline>()
        ->append(tween(icon).from(prop::x, icon->x() + ICON_TRAVEL).over(0.2))
        .call({this, &Self::showEndContent})
        .append(tween(icon).by(prop::x, -ICON_BOUNCE).over(0.1))
        .append(tween(icon).by(prop::x, ICON_BOUNCE).over(0.1));
}

void ClassicTreasureStepWinMessageBox::showEndContent() {
    // The timeline is not kept in a field, so its call may come after dispose(), when the snapshot
    // and the time record are disposed too.
    if (disposed()) {
        return;
    }
    addChild(_gridSnap)->trigger();
    raiseButtons({this, [this] { leave(EVENT_BACK_TO_MAP); }}, {this, [this] { addChild(_timeRecord)->trigger(); }});
}

void ClassicTreasureStepWinMessageBox::dispose() {
    // The last two may never have been added as children, so they are disposed by hand; all four
    // are null before the backdrop is displayed.
    for (const Ref<Sprite>& part : std::array<Ref<Sprite>, 4>{_congrats, _treasure, _timeRecord, _gridSnap}) {
        if (part) {
            part->dispose();
        }
    }
    ClassicEndStepMessageBox::dispose();
}

}
