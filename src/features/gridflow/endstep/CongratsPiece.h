#pragma once

#include "features/gridflow/endstep/CheerScenery.h"
#include "features/gridflow/endstep/IEndStepTransition.h"

namespace quarrow::inline features {

/// A piece that says "Congratulations!" in front of the cheering scenery, on either layer.
class CongratsPiece : public IEndStepTransition {
public:
    void dispose() override;

protected:
    CongratsPiece(const Callback<>& onComplete, const ShieldFunction& shield, bool onGpu)
        : IEndStepTransition(onComplete, shield), _onGpu(onGpu) {}

    /// Builds the scenery and the word, which it leaves to a subclass to add.
    void construct() override;
    /// Fades the word and the scenery, and calls back; at once for no time.
    void fadeOut(double seconds, const Callback<>& onFaded);

    const bool _onGpu;
    Ref<Sprite> _word;
    Ref<CheerScenery> _scenery;
};

}
