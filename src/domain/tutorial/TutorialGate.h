#pragma once

#include "domain/tutorial/TutorialState.h"
#include "platform/inject/Injected.h"

#include <string>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline domain {

class BoGrid;
class GameplaySessionController;
class IRProgressController;
class SessionModel;

/// Everything that the game asks or tells the tutorial. By itself it answers for a player who has the tutorial behind
/// them; the engine is a subclass, installed with Runtime::emplace before the beans are made. The instance is a bean.
class TutorialGate : public Object, public IFirstUseEngine {
public:
    static constexpr int NO_BOOSTER = -1;
    static constexpr int NO_PITCH = -1;
    static constexpr int endOfTutoInviteStep = 2;

    static TutorialGate& instance();

    void wire(Wiring& wiring) override;
    int questLevel(int sagaId) const override;

    // The running script.

    bool active() const override { return false; }
    virtual bool hasCurrentStep() const { return false; }
    /// There is a current step, and it leaves the player free to act.
    virtual bool isCurrentStepFree() const { return false; }
    /// The legendary quest is being pitched.
    virtual bool inLegendary() const { return false; }
    /// The overlay's root, which the settings panel hides, and the guide over the grid. Either may be empty.
    virtual Ref<DisplayObject> tutoLayerBase() const { return {}; }
    virtual Ref<DisplayObject> tutorialGuide() const { return {}; }
    void tutoLayerToForeground() override {}
    /// Adds a free step that shows the message.
    virtual void appendMessage(const std::string& /*message*/) {}
    virtual void close() {}

    // What the player may do.

    virtual bool isCellAllowed(int /*column*/, int /*row*/) const { return true; }
    virtual bool isButtonAllowed(const Ref<DisplayObject>& /*button*/) const { return true; }
    virtual bool isClickAllowed() const { return true; }
    /// False from a grid's arrival until the tutorial has started the grid's lesson, if it has one.
    virtual bool takesGridTouches() const { return true; }
    bool isPauseAllowed() const { return !hasCurrentStep() || isCurrentStepFree(); }
    /// The object's centre does not lie under the shade.
    virtual bool enables(const Ref<DisplayObject>& /*object*/) const { return true; }
    virtual bool allowsMapSelectorScrolling() const { return true; }
    /// The tool may be switched by a gesture or a key.
    virtual bool isSwitchAllowed() const;

    // The tutorial map, which brings the grid screen's parts in step by step.

    virtual bool isTutorialMap() const { return false; }
    /// Its first step is in play.
    bool isInCoreTuto() const;
    bool stepTutoActive() const;
    bool disableQuitButton() const;
    bool forceReload() const { return isInCoreTuto(); }
    /// A wrong square costs health, and health pick-ups may appear.
    bool mistakes() const;
    bool showTimer() const;
    bool showRetry() const;
    bool showBoosters() const;
    bool showTools() const;
    bool centerGrid() const;
    virtual bool showFullUi() const { return true; }

    // The grid screen.

    /// The screen becomes the tutorial's current grid.
    virtual void setGrid(const Ref<DisplayObject>& /*gridScreen*/) {}
    /// Whether the grid opens with the "READY?" popup and, in the web layout, with transitions.
    bool gridBanner() const;
    bool gridTransitions() const;
    virtual bool currentGridHasNonEmptyTuto() const { return false; }
    /// The booster whose lesson runs on this grid.
    virtual int currentGridTutoBoosterId() const { return NO_BOOSTER; }
    virtual bool isSwipableGrid() const { return false; }
    /// The board has more than five rows or columns.
    virtual bool isBigGrid() const;
    virtual bool hideHClues() const { return false; }
    virtual bool hideVClues() const { return false; }
    /// Health pick-ups may appear, and the next filled cell has to give one.
    virtual bool allowsDoober() const { return true; }
    virtual bool needsDoober() const { return false; }
    /// An idle player is shown the hand rather than a booster.
    virtual bool showTutoHintHand() const { return false; }
    virtual bool showTips() const { return true; }
    /// Whether the grid screen offers the "Show tips" switch: never in this layout.
    static bool gridHasShowTips() { return false; }
    /// What the switch, if offered, tells the tutorial: the player's choice, and the switch itself.
    virtual void setShowTips(bool /*showTips*/) {}
    virtual void setTipsView(const Ref<DisplayObject>& /*view*/) {}
    /// The player has skipped the grid lessons.
    bool skipGridsTuto = false;

    // The phone layout.

    static bool hasSmartTutoBlurredLayout() { return false; }
    bool isSmartTutoStep8HintHack() const;

    // The lessons about lives, gems and the legendary quest.

    /// Marks the out-of-lives lesson as pending, unless it is done.
    virtual void oolFue() {}
    /// Without the lesson, its end: the gems tutorial is done and the popup sequencer, which the gems introduction
    /// locked, runs again.
    virtual void startPpTuto();
    virtual void startPpTutoRow() {}
    virtual void startStarterGemsTuto() {}
    /// Marks the gems lesson as done.
    virtual void validatePpTuto() { TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE); }
    /// The type of pitch to show after a success (a map completed, a perfect win) or after a loss.
    virtual int checkLegendaryTuto(bool /*afterSuccess*/) { return NO_PITCH; }

protected:
    friend Maker;
    TutorialGate() = default;

    /// The index of the step in play on its map.
    virtual int localScopeIdx() const;
    /// A loss is being forced, or the grid is being played again for the tutorial.
    virtual bool isGridStaged() const { return false; }

    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _gameplaySessionController;
    Injected<IRProgressController> _progressController;

private:
    void takeOverFirstUse();
    /// On the tutorial map, and before that grid of that step.
    bool isBefore(int stepIndex, int gridIndex = 0) const;
    bool deservesIntro() const;
    Ref<BoGrid> gridInPlay() const;
};

}
