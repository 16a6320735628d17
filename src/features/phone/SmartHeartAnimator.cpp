/*
 * Builds the classic heart, then moves its GPU content to HEART.
 */
#include "features/phone/SmartHeartAnimator.h"

namespace quarrow::inline features {

void SmartHeartAnimator::construct() {
    ClassicHeartAnimator::construct();
    gpuContent->setPosition(HEART);
}

}
