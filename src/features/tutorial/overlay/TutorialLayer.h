#pragma once

#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/overlay/TutorialMask.h"

#include <functional>
#include <optional>
#include <vector>

namespace quarrow::inline platform {
class TextField;
class Tween;
}

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline features {

class ClassicArrow;
class DialogItem;
class HintCursor;
class TutorialController;

/// What the player sees of a running tutorial step: Velanne's dialog, a shade with holes where the step lets the player
/// look or act, a hand that mimes the move and arrows. The overlay itself lies on the popup root; its base, which holds
/// the dialog, lies on the GPU scene.
class TutorialLayer : public ITutorialLayer {
public:
    /// The shade's crossfade, in seconds, and the wait from the start of a step to its shade, in milliseconds.
    static constexpr double TWEEN_DURATION = 0.25;
    static constexpr double MASK_DELAY = 1000;
    static constexpr Rgb SHADE_COLOR = 0x0D1320;

    /// Makes the dialog of a phone layout, 11 to 15; until the phone edition installs one, those layouts show the
    /// usual dialog.
    using PhoneDialogFactory = std::function<Ref<DialogItem>(const TutorialLayer& layer, int layoutId)>;
    static PhoneDialogFactory& phoneDialogClass();

    void init(int layoutId = LAYOUT_DEFAULT, bool instant = false) override;
    void refresh(bool instant = false) override;
    void switchLayout(int layoutId, bool instant = false) override;
    int layoutId() const override { return _layoutId; }
    void close() override;
    void toForeground() override;
    void setShown(bool shown) override;
    Ref<Sprite> base() const override { return _base; }

    void hideMask();
    bool maskVisible() const override;
    bool showsMessage() const override;
    void refreshMask() override;
    void fitStage() override;
    bool hitTestShade(Point point, bool shapeFlag) const override;
    bool skipped() const override;
    Primitives& commonMaskBounds() override { return _commonMaskBounds; }
    unsigned displayMode() const override { return _displayMode; }
    void setDisplayMode(unsigned mode) override { _displayMode = mode; }
    unsigned handDisplayMode() const override { return _handDisplayMode; }
    void setHandDisplayMode(unsigned mode) override { _handDisplayMode = mode; }

    void setHandPosition(double x, double y, Angle rotation = {}, bool instant = false) override;
    void setHandOn(const Ref<DisplayObject>& target, HandPoint point, Angle rotation = {},
                   bool instant = false) override;
    void setHandTweens(const std::vector<std::optional<Point>>& positions, const std::vector<Angle>& rotations = {},
                       double stepDuration = 1, bool instant = false) override;
    IHintCursor* handCursor() const override;
    void setArrowPosition(double x, double y, double rotation = 0) override;
    void setArrowPositions(const std::vector<Point>& positions, const std::vector<double>& rotations = {}) override;
    void setBigArrowPosition(double x, double y, double rotation = 0) override;
    void fadeCursors(double toAlpha = 0) override;
    void removeCursors() override;
    void hideSkipLabel() override;

    void attachGuide(const Ref<DisplayObject>& guideLayer, double x, double y) override;
    /// The phone layout's tallest band of its 640-wide frame that no hole uses, for the dialog's text.
    Rect getLargestVerticalStripeBeetweenMasks() const;

    TutorialController& engine() const;
    const Ref<DialogItem>& dialog() const { return _dial; }
    const Ref<TextField>& skipLabel() const { return _skip; }
    const Ref<ClassicArrow>& bigArrow() const { return _bigArrow; }
    const std::vector<Ref<HintCursor>>& arrows() const { return _arrows; }
    int placedArrows() const { return _currentArrow; }
    ITutorialMask* currentMask() const { return _currMask.mask; }
    ITutorialMask* previousMask() const { return _prevMask.mask; }
    double tweenCoeff() const { return _tweenCoeff; }
    const std::vector<Ref<DisplayObject>>& guides() const { return _guides; }
    /// The dialog's buttons, for the steps and tests that press them.
    void pass();
    void skip();

    void dispose() override;

protected:
    friend Maker;
    explicit TutorialLayer(TutorialController& engine);

private:
    struct MaskHolder {
        Ref<Object> owner;
        ITutorialMask* mask = nullptr;
        explicit operator bool() const { return mask != nullptr; }
    };
    struct PendingStates {
        bool shade = false;
        bool arrows = false;
        bool hand = false;
    };

    void prepare();
    void setOpaqueMask();
    void setMask();
    ITutorialMask* addMask();
    void setTweenCoeff(double coeff);
    void endCrossfade();
    void drawShade(ITutorialMask& mask, const Primitives& holes);
    void updateNextButton();
    void setMessage();
    void placeSkipLabel();
    void listenForTapAnywhere(bool listen);
    void makeDialog(int layoutId);
    void closeDialog(int newLayoutId);
    void onDialogClosed(const Ref<DialogItem>& dialog);
    void removeGuides();

    /// The root of the GPU scene, which holds base.
    static Ref<Sprite> gpuRoot();
    /// Puts base above everything else of the GPU scene.
    void raiseBase() const;

    /// On the classic layer when asked, or when the display modes put it there; else on base.
    void buildHand(std::vector<std::optional<Point>> positions, std::vector<Angle> rotations, double stepDuration,
                   bool classic = false);
    void pressCycle(HintCursor& hand);
    void tracePath(HintCursor& hand, std::vector<std::optional<Point>> positions, double stepDuration);
    void placeArrows(const std::vector<Point>& positions, const std::vector<double>& rotations);
    Ref<HintCursor> makeArrow();

    void later(double delayMs, std::function<void()> callback);
    void clearTimers(bool finish);
    void blockInput(bool block);
    void onClassicPointer(Event& event);
    void playSound(std::string_view name) const;

    double maskOpacity() const;
    void setMaskOpacity(double opacity);

    Weak<TutorialController> _tutoCtrl;
    Ref<Sprite> _base = make<Sprite>();
    Ref<DialogItem> _dial;
    Ref<TextField> _skip;
    Ref<ClassicArrow> _bigArrow;
    std::vector<Ref<HintCursor>> _arrows;
    bool _prepared = false;
    int _currentArrow = 0;
    Ref<HintCursor> _hand;
    MaskHolder _currMask;
    MaskHolder _prevMask;
    double _tweenCoeff = 0;
    Ref<Tween> _crossfade;
    int _layoutId = LAYOUT_NONE;
    Primitives _commonMaskBounds;
    unsigned _displayMode = DISPLAY_MODE_GPU;
    unsigned _handDisplayMode = DISPLAY_MODE_DEFAULT;
    std::optional<PendingStates> _pendingStates;
    std::vector<Ref<DisplayObject>> _guides;
    std::vector<Ref<OneShotTimer>> _pendingTimers;
    bool _blocking = false;
    /// Dialogs that play their closing animation, kept until they report that they have finished.
    std::vector<Ref<DialogItem>> _closing;
};

}
