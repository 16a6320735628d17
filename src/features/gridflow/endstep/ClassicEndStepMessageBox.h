#pragma once

#include "features/gridflow/IFramePace.h"
#include "features/gridflow/TapFilter.h"
#include "features/gridflow/endstep/IEndStepTransition.h"
#include "features/gridflow/endstep/StepEndFormater.h"
#include "platform/display/Image.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline features {

/// The base of the two popups of a won step. Its backdrop lies in the GPU scene, beneath the GPU layers of its pieces,
/// and a tap anywhere asks to skip the stage that is playing.
class ClassicEndStepMessageBox : public ClassicEmptyMessageBox {
public:
    /// The grid beneath may take its paused look.
    static constexpr EventType<> EVENT_TRIGGER_FADE_OUT{"triggerFadeOut"};
    static constexpr EventType<> EVENT_BACK_TO_MAP{"backToMap"};
    static constexpr EventType<> EVENT_RETRY_GRID{"retryGrid"};

    /// Whether the effects are drawn in the GPU scene rather than by clips.
    static bool perfConstrained();

    void wire(Wiring& wiring) override;
    bool isFlatPanel() const override { return false; }
    bool hide() override;
    void dispose() override;

protected:
    ClassicEndStepMessageBox(const Ref<StepEndFormater>& formater, int maxSteps)
        : _formater(formater), _maxSteps(maxSteps) {}

    /// An override calls this first: from the last stage on, the backdrop takes no more taps.
    virtual void skip(int state);

    bool inSlowMode() const { return _gameController && _gameController->inSlowMode(); }
    ShieldFunction shieldFunction();
    /// Adds the piece with its GPU layer, and triggers it.
    void play(const Ref<IEndStepTransition>& piece);
    static void hideSidePanel();
    void showTopBar();
    /// Adds a container with the Continue button, and slides it up.
    Ref<Sprite> raiseButtons(const Callback<>& onContinue, const Callback<>& onArrived);
    /// Sends the outcome and hides, once.
    void leave(const EventType<>& outcome);

    /// The stage that a tap would skip; 0 for none.
    int _curState = 0;
    Ref<StepEndFormater> _formater;

private:
    void onCreateOpaqueBg() override;
    void onDisplaying() override;
    void onKillEvent(Event& event) override;
    void onOpaqueBgHidden() override { onOutroComplete(); }
    void gpuCallback(Event& event);

    int _maxSteps;
    Injected<IFramePace> _gameController;
    TapFilter _taps;
    Ref<Sprite> _gpuContainer;
    Ref<Quad> _gpuOpaqueBg;
    Ref<Image> _topBar;
};

}
