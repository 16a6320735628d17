/*
 * Pairs the word with a scenery drawn on the GPU layer or by clips, and fades both together.
 */
#include "features/gridflow/endstep/CongratsPiece.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/i18n/Translate.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {
namespace {

constexpr double WORD_TOP = 318;

}

void CongratsPiece::construct() {
    IEndStepTransition::construct();
    _word = shielded(make<BigWording>(_("Congratulations!")));
    // Set before the scenery is made, which takes over this position. A word 40 high lies at 318 +
    // 20 = 338.
    _word->setPosition(GridFlowParts::CENTER_X, WORD_TOP + _word->height() / 2);
    if (_onGpu) {
        _scenery = make<GpuCheerScenery>(gpuContent(), _word->position());
    } else {
        const ShieldFunction shield{this, [this](const Ref<DisplayObject>& clip) { shielded(clip); }};
        _scenery = make<ClipCheerScenery>(*this, _word->position(), shield);
    }
}

void CongratsPiece::fadeOut(double seconds, const Callback<>& onFaded) {
    killTweensOf(_word);
    if (seconds <= 0) {
        onFaded();
        return;
    }
    _scenery->fadeOut(seconds);
    // The callback hangs on the word's tween, so dispose(), which kills that tween, also keeps
    // `onFaded` from running.
    tween(_word).to(prop::alpha, 0).over(seconds).ease(Ease::CubicInOut).onComplete(onFaded);
}

void CongratsPiece::dispose() {
    killTweensOf(_word);
    _scenery->dispose();
    IEndStepTransition::dispose();
}

}
