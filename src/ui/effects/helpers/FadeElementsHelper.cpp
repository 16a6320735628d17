/*
 * Starts one alpha tween for each element that is not empty, all with the same duration and
 * easing, and hands the list back at once, while the fades still run.
 */
#include "ui/effects/helpers/FadeElementsHelper.h"

#include "platform/tween/Tweens.h"

namespace quarrow::inline ui {
namespace {

void fadeTo(double alpha, const FadeElementsHelper::Elements& elements, double duration, bool killPreviousTweens) {
    for (const Ref<DisplayObject>& element : elements) {
        if (!element) {
            continue;
        }
        // Earlier tweens go first, so that a fade in begun during a fade out does not compete with
        // it over alpha.
        if (killPreviousTweens) {
            killTweensOf(element);
        }
        tween(element).to(prop::alpha, alpha).over(duration).ease(Ease::CubicInOut);
    }
}

}

FadeElementsHelper::Elements FadeElementsHelper::In(Elements elements, double duration, bool killPreviousTweens) {
    fadeTo(1, elements, duration, killPreviousTweens);
    return elements;
}

FadeElementsHelper::Elements FadeElementsHelper::Out(Elements elements, double duration, bool killPreviousTweens) {
    fadeTo(0, elements, duration, killPreviousTweens);
    return elements;
}

}
