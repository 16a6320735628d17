#pragma once

#include "features/tutorial/condition/TutorialCondition.h"
#include "platform/core/Callback.h"

namespace quarrow::inline platform {
class Timer;
}

namespace quarrow::inline features {

/// Calls back when its step starts and, 1 ms after its release, once per start.
class CallbackCondition : public TutorialCondition {
public:
    static constexpr double RELEASE_DELAY_MS = 1;

    explicit CallbackCondition(Callback<> onStart = {}, Callback<> onRelease = {})
        : _onStart(std::move(onStart)), _onRelease(std::move(onRelease)) {}

    void start(TutorialController& engine) override;
    void dispose() override;

private:
    Callback<> _onStart;
    Callback<> _onRelease;
    bool _releasePending = false;
    Ref<Timer> _releaseTimer;
};

}
