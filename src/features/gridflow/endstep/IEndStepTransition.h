#pragma once

#include "features/gridflow/ShieldedSprite.h"

namespace quarrow::inline features {

/// One of the animated pieces that the popups of a won step play one after another. It is triggered once.
class IEndStepTransition : public ShieldedSprite {
public:
    static constexpr double SKIP_SPEED = 0.1;

    virtual void trigger() = 0;
    /// What the piece shows in the GPU scene; empty when it keeps to the classic layer.
    const Ref<Sprite>& gpuLayer() const { return _gpuContent; }
    /// Ends the piece early, over `speed` seconds. A piece may ignore the arguments, or the call.
    void skip(const Callback<>& onComplete = {}, double speed = SKIP_SPEED) {
        if (!std::exchange(_skipped, true)) {
            onSkip(onComplete, speed);
        }
    }

    void dispose() override {
        if (_gpuContent) {
            _gpuContent->removeAndDispose();
        }
        ShieldedSprite::dispose();
    }

protected:
    using ShieldedSprite::ShieldedSprite;

    /// Runs for the first skip only.
    virtual void onSkip(const Callback<>& /*onComplete*/, double /*speed*/) {}
    bool skipped() const { return _skipped; }
    /// The GPU layer, made on first use.
    Sprite& gpuContent() {
        if (!_gpuContent) {
            _gpuContent = make<Sprite>();
        }
        return *_gpuContent;
    }

private:
    Ref<Sprite> _gpuContent;
    bool _skipped = false;
};

}
