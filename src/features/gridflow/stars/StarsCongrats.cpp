/*
 * Plays the zoom of the word and the scenery side by side and completes the piece when what it
 * waits for has ended. construct() prepares the zoom without starting it, and trigger() starts
 * both. Each end sets its flag through noteEnd(), which decides on completion.
 */
#include "features/gridflow/stars/StarsCongrats.h"

#include "features/gridflow/GridFlowParts.h"
#include "ui/effects/helpers/TextZoomEffectHelper.h"

namespace quarrow::inline features {

void StarsCongrats::construct() {
    CongratsPiece::construct();
    _zoom = make<TextZoomEffectHelper>(this, _word,
                                       TextZoomOptions{.onComplete = {this, [this] { noteEnd(_wordEnded); }},
                                                       .animsDuration = {0.3, 0.1, 0.2},
                                                       .fadeDelay = 1.3,
                                                       .scaleSteps = {0.25, 1.6, 1, 1.6},
                                                       .autoTrigger = false});
}

void StarsCongrats::trigger() {
    _zoom->trigger();
    _scenery->play({this, [this] { noteEnd(_sparksEnded); }});
    GridFlowParts::playSound("sound.Congratz");
}

// Either end may come first. Off the GPU the word alone decides, and after a skip nothing
// completes here.
void StarsCongrats::noteEnd(bool& ended) {
    ended = true;
    if (_wordEnded && (_sparksEnded || !_onGpu) && !skipped()) {
        complete();
    }
}

}
