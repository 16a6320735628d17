/*
 * Chains a fade and scale tween with a second one that settles the scale at 1 and calls back. The
 * subject must be alive at construction, as it is hidden and scaled before the first tween starts.
 */
#include "ui/effects/traps/ZoomInOut.h"

#include "platform/tween/Tweens.h"

namespace quarrow::inline ui {
namespace {

constexpr double POP_TIME = 0.2;
constexpr double SETTLE_TIME = 0.1;
constexpr double TUTO_STAY_TIME = 1;
constexpr double TUTO_SHRINK_TIME = 0.2;

}

ZoomInOut::ZoomInOut(const Ref<DisplayObject>& obj, double sScale, double eScale, const Callback<>& onComplete,
                     double alpha)
    : _subject(obj), _onDone(onComplete), _startScale(sScale), _endScale(eScale), _alpha(alpha) {}

void ZoomInOut::construct() {
    Timeline::construct();
    _subject->setAlpha(0);
    _subject->setScale(_startScale);
    append(tween(_subject).to(prop::scale, _endScale).to(prop::alpha, _alpha).over(POP_TIME).ease(Ease::CubicInOut));
    append(tween(_subject).to(prop::scale, 1).over(SETTLE_TIME).ease(Ease::CubicInOut).onComplete(_onDone));
}

void TutoTrapFx::construct() {
    TrapFx::construct();
    // Appended after the pop, which calls back at 0.3 seconds; the shrinking ends and calls back
    // again at 1.5.
    wait(TUTO_STAY_TIME);
    append(tween(_subject).to(prop::scale, 0).over(TUTO_SHRINK_TIME).ease(Ease::CubicInOut).onComplete(_onDone));
}

}
