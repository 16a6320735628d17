#pragma once

#include "features/gridflow/ShieldedSprite.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/library/Clip.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {
class TimedClipController;
}

namespace quarrow::inline features {

/// The framed picture of the board, which slides in from the left: before rays of light after a win, cracked and beside
/// a sad Velanne after a loss.
class GridSnapshotContainer final : public ShieldedSprite {
public:
    /// The sizes are in cells.
    GridSnapshotContainer(const Callback<>& onComplete, const ShieldFunction& shield, const Ref<Bitmap>& snapshot,
                          int gridWidth, int gridHeight, bool failure = false);

    /// An image of the snapshot, placed for the window of a snapshot frame.
    static Ref<Image> centeredInWindow(const Ref<Bitmap>& snapshot);

    void trigger();
    void dispose() override;

private:
    void construct() override;
    void buildWin();
    void buildFailure();
    void showLights();

    Ref<Image> _snapshot;
    std::string _sizeLabel;
    bool _failure;
    Ref<Clip> _frame;
    Ref<Clip> _rays;
    Ref<Clip> _flare;
    Ref<TimedClipController> _raysController;
    Ref<Timeline> _slide = make<Timeline>();
};

}
