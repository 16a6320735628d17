#pragma once

#include "features/tutorial/Primitive.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <optional>
#include <vector>

namespace quarrow::inline features {

class IHintCursor;

/// The overlay of the running script, as the engine and the conditions drive it: the dialog with the step's message,
/// the shade with its holes, the hand and the arrows. It lies on the popup root; its base lies on the GPU scene.
class ITutorialLayer : public Sprite {
public:
    // Layout ids, which choose the dialog.
    static constexpr int LAYOUT_NONE = 0;
    static constexpr int LAYOUT_EMPTY = -1;
    static constexpr int LAYOUT_DEFAULT = 1;
    static constexpr int LAYOUT_WIN = 2;
    static constexpr int LAYOUT_BIG_GRIDS = 3;
    static constexpr int LAYOUT_MAP = 4;
    static constexpr int LAYOUT_PITCH_TOP = 6;
    static constexpr int LAYOUT_PITCH_NORMAL = 7;
    static constexpr int LAYOUT_OOL_BOTTOM = 8;
    static constexpr int LAYOUT_UPPER_LEFT = 9;
    static constexpr int LAYOUT_CARD_TUTO = 10;
    static constexpr int LAYOUT_SMART_EMPTY = 11;
    static constexpr int LAYOUT_SMART_STAND = 12;
    static constexpr int LAYOUT_SMART_SIT = 13;
    static constexpr int LAYOUT_SMART_SIT_BIG = 14;
    static constexpr int LAYOUT_SMART_SIT_BIG_RIGHT = 15;

    /// Shade, arrows and hand on the classic layer, or in the GPU scene.
    static constexpr unsigned DISPLAY_MODE_CPU = 0;
    static constexpr unsigned DISPLAY_MODE_GPU = 1;
    /// The hand follows the display mode.
    static constexpr unsigned DISPLAY_MODE_DEFAULT = 2;

    /// Prepares the overlay and shows the first layout.
    virtual void init(int layoutId, bool instant) = 0;
    /// Shows the engine's current step.
    virtual void refresh(bool instant = false) = 0;
    virtual void switchLayout(int layoutId, bool instant = false) = 0;
    virtual int layoutId() const = 0;
    /// Ends with its transitions; dispose() ends it at once.
    virtual void close() = 0;
    /// Puts the dialog on top of its parent and the base on top of the GPU root.
    virtual void toForeground() = 0;
    /// Hides or shows everything that the overlay shows.
    virtual void setShown(bool shown) = 0;
    /// The sprite on the GPU scene that holds the dialog.
    virtual Ref<Sprite> base() const = 0;

    virtual bool maskVisible() const = 0;
    /// Whether the current step's dialog has come in, so that its message is on show.
    virtual bool showsMessage() const { return true; }
    /// Cuts the current step's holes again, once its shade is up, when their targets have moved.
    virtual void refreshMask() = 0;
    /// The stage has taken a new height and what stands on it has moved: the dialog, the shade and the skip label
    /// are placed again for the current step.
    virtual void fitStage() = 0;
    /// Requires a current shade; a point of the reference frame.
    virtual bool hitTestShade(Point point, bool shapeFlag) const = 0;
    virtual bool skipped() const = 0;
    /// The holes that every shade of this overlay gets.
    virtual Primitives& commonMaskBounds() = 0;
    virtual unsigned displayMode() const = 0;
    virtual void setDisplayMode(unsigned mode) = 0;
    virtual unsigned handDisplayMode() const = 0;
    virtual void setHandDisplayMode(unsigned mode) = 0;

    virtual void setHandPosition(double x, double y, Angle rotation = {}, bool instant = false) = 0;
    /// Where the hand points on a target, from the target's bounds on the classic stage.
    using HandPoint = std::function<Point(const Rect& bounds)>;
    /// Puts the hand on an object of the classic layer and keeps it there: the hand shows where the object stands
    /// then, and goes with it wherever it moves, until the hand is placed anew.
    virtual void setHandOn(const Ref<DisplayObject>& target, HandPoint point, Angle rotation = {},
                           bool instant = false) = 0;
    /// Moves the hand along the points, lifting it at each empty entry; the step duration in seconds.
    virtual void setHandTweens(const std::vector<std::optional<Point>>& positions,
                               const std::vector<Angle>& rotations = {}, double stepDuration = 1,
                               bool instant = false) = 0;
    virtual IHintCursor* handCursor() const = 0;
    /// Rotations in degrees, 0 pointing right and 90 down.
    virtual void setArrowPosition(double x, double y, double rotation = 0) = 0;
    virtual void setArrowPositions(const std::vector<Point>& positions, const std::vector<double>& rotations = {}) = 0;
    virtual void setBigArrowPosition(double x, double y, double rotation = 0) = 0;
    /// Fades the arrows, not the hand.
    virtual void fadeCursors(double toAlpha = 0) = 0;
    /// Removes the hand and every arrow, and cancels what the overlay still had to do for the step.
    virtual void removeCursors() = 0;
    virtual void hideSkipLabel() = 0;

    /// Shows a layer of a grid guide with the overlay, at a point of the GPU root.
    virtual void attachGuide(const Ref<DisplayObject>& guideLayer, double x, double y) = 0;
};

}
