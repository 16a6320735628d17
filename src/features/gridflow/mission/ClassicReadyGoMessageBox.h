/*
 * Declares the popup that opens a grid, along with the state a caller can read from it. The
 * overridden hooks drive it: building creates the pieces, the displayed backdrop starts the slide,
 * and a tap moves things on through advance().
 */
#pragma once

#include "features/gridflow/IFramePace.h"
#include "features/gridflow/TapFilter.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline ui {
class TextZoomEffectHelper;
}

namespace quarrow::inline features {

class FullScreenController;

/// Opens a grid: its mission slides in and waits for a tap, then come "READY?" and "Go!". The clocks start once it has
/// hidden.
class ClassicReadyGoMessageBox final : public ClassicEmptyMessageBox {
public:
    /// NONE also holds while something is on its way out.
    enum State { NONE = -1, TITLE = 1, MISSION_DISPLAY, READY, GO };

    explicit ClassicReadyGoMessageBox(const Ref<GridTransitionFormater>& formater, bool fadeFromBlack = true);

    void wire(Wiring& wiring) override;
    bool isFlatPanel() const override { return false; }
    State state() const { return _state; }
    void dispose() override;

private:
    void onBuildMb() override;
    void onOpaqueBgDisplayed() override;
    void onKillEvent(Event& event) override;
    void onHiding() override;
    // The outro is over as soon as the backdrop has gone, with no animation of its own after that.
    void onOpaqueBgHidden() override { onOutroComplete(); }

    void buildPanel();
    void buildFullScreenButton();
    Ref<Sprite> shielded(const Ref<Sprite>& piece);
    void showContent();
    void advance();
    void dropPanel();
    void dismissPanel();
    void showReady();
    void showGo();
    void zoom(State state, const Ref<Sprite>& word, double hold, const Callback<>& next);
    void cutShort(const Ref<Sprite>& word, const Callback<>& next);

    Ref<GridTransitionFormater> _formater;
    // May stay empty, as may the controller below; both are checked before use.
    Injected<IFramePace> _gameController;
    Injected<FullScreenController> _fullScreenController;
    State _state = NONE;
    bool _slowMode = false;
    TapFilter _taps;
    // Parent of the mission pieces, taken off the popup before the words zoom in.
    Ref<Sprite> _panel;
    Ref<Sprite> _character;
    Ref<Sprite> _texts;
    Ref<Sprite> _hint;
    Ref<Sprite> _fullScreenButton;
    Ref<Sprite> _ready;
    Ref<Sprite> _go;
    // Pieces whose mouse events dispose() has to restore.
    std::vector<Ref<Sprite>> _shielded;
};

}
