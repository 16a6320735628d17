/*
 * Lays out a clock and a time as one row, pops it in, and for a best time goes on to swap in the
 * new time. construct() builds the parts for both cases and hides the record icon and label with
 * an alpha of 0. trigger() fills one timeline, whose callbacks run showNewTime() and complete().
 * The layout is measured from the old time, so that text is set before the groups are built.
 */
#include "features/gridflow/panels/TimeRecordContainer.h"

#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/endstep/ClassicEndStepMessageBox.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double ICON_GAP = 2;
constexpr double TEXT_Y = 22;
constexpr double TEXT_LIFT = 14;
constexpr double RECORD_TEXT_LIFT = 4;
constexpr double RECORD_TEXT_SIZE = 28;
constexpr double RECORD_ICON_SCALE = 0.8;
constexpr Angle RECORD_ICON_TILT = Angle::fromDegrees(25);
constexpr double LABEL_DROP = 4;
constexpr double POP_SCALE = 1.5;

}

void TimeRecordContainer::construct() {
    ShieldedSprite::construct();
    // Without the particles the rest of the animation is unchanged; _particles stays null, and
    // later uses test for it.
    if (!ClassicEndStepMessageBox::perfConstrained()) {
        _particles = make<TimedClipController>(addChild(shielded(symbol("endstep.fx.RecordFx"))),
                                               TimedClipParams::defaultPlayOnce());
    }
    _timeIcon = shielded(symbol("endstep.ico.TimeIco"));
    _recordIcon = shielded(symbol("endstep.ico.RecordIco"));
    _time = shielded(symbol("endstep.txt.TimeTfContainer")->child<TextField>("_time"));
    if (isRecord()) {
        _timeIcon->setScale(RECORD_ICON_SCALE);
        _recordIcon->setScale(RECORD_ICON_SCALE);
        _time->setDefaultTextFormat({.size = RECORD_TEXT_SIZE});
    }
    _time->setText(_oldTime);
    buildGroup();
    buildRecordLabel();
}

void TimeRecordContainer::buildGroup() {
    const Point half = Point{_time->width(), _time->height()} / 2;
    // Puts the middle of the text near the holder's origin, so that the pop does not push the text
    // sideways.
    _time->moveBy(-half.x, -half.y - (isRecord() ? RECORD_TEXT_LIFT : TEXT_LIFT));
    _timeHolder = make<Sprite>();
    _timeHolder->addChild(_time);

    // Centres the row on the group's origin: with an icon 30 wide and a time 68 wide, the icon
    // starts at -(30 + 2 + 68) / 2 = -50, and the time runs from -18 to 50.
    _timeIcon->setX(-(_timeIcon->width() + ICON_GAP + _time->width()) / 2);
    _timeHolder->setPosition(Point{_timeIcon->x() + _timeIcon->width() + ICON_GAP, TEXT_Y} + half);
    _recordIcon->setPosition(_timeIcon->position());
    _recordIcon->setAlpha(0);
    _recordIcon->setRotation(RECORD_ICON_TILT);

    _group = addChild(make<Sprite>());
    _group->addChild(_timeIcon);
    _group->addChild(_recordIcon);
    _group->addChild(_timeHolder);
    // The width is read while the scale is still 1, which puts the left edge of the row at about
    // _base.x once the pop ends.
    _group->setPosition(_base + Point{_group->width() / 2, 0});
    _group->setScale(POP_SCALE);
    _group->setAlpha(0);
}

void TimeRecordContainer::buildRecordLabel() {
    _labelHolder = addChild(make<Sprite>());
    const auto label = _labelHolder->addChild(shielded(localizedSymbol("endstep.txt.NewRecord")));
    const Point half = Point{label->width(), label->height()} / 2;
    label->setPosition(-half.x, LABEL_DROP - half.y);
    // The label starts level with the left edge of the time. LABEL_DROP counts twice, here and
    // inside the holder, so its top lies 8 below _base.y, at 142 for the default 134.
    _labelHolder->setPosition(
        Point{_group->x() + _timeIcon->x() + _timeIcon->width() + ICON_GAP, _base.y + LABEL_DROP} + half);
    _labelHolder->setAlpha(0);
}

void TimeRecordContainer::trigger() {
    _timeline->append(tween(_group).to(prop::alpha, 1).to(prop::scale, 1).over(0.15));
    if (isRecord()) {
        appendRecord();
    }
}

void TimeRecordContainer::appendRecord() {
    _timeline
        ->appendTogether({tween(_recordIcon).to(prop::rotation, Angle()).to(prop::alpha, 1).over(0.3),
                          tween(_timeIcon).to(prop::alpha, 0).over(0.3)})
        .call({this, &TimeRecordContainer::showNewTime})
        .append(tween(_recordIcon).tint(WHITE).over(0.1))
        .appendTogether(
            {tween(_recordIcon).removeTint().over(0.1), tween(_timeHolder).to(prop::scale, POP_SCALE).over(0.1)})
        .append(tween(_timeHolder).to(prop::scale, 1).over(0.1))
        .append(tween(_labelHolder).to(prop::alpha, 1).to(prop::scale, POP_SCALE).over(0.1), 0.1)
        .append(tween(_labelHolder).to(prop::scale, 1).over(0.1))
        .call({this, &TimeRecordContainer::complete});
}

void TimeRecordContainer::showNewTime() {
    if (_particles) {
        _particles->mc()->setPosition(_group->x(), _group->y() + _group->height() / 2);
        _particles->play();
    }
    _time->setText(_newTime);
}

void TimeRecordContainer::dispose() {
    // Stops pending calls to showNewTime() and complete() on a disposed panel.
    _timeline->kill();
    if (_particles) {
        _particles->dispose();
    }
    ShieldedSprite::dispose();
}

}
