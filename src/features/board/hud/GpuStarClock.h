#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/Painter.h"

#include <string>
#include <vector>

namespace quarrow::inline features {

class ClockMask;

/// A star that the player keeps by finishing in time.
class IStarClock {
public:
    virtual ~IStarClock() = default;

    virtual bool isLost() const = 0;
    bool isDecreasable() const { return !isLost(); }
    /// From 1, the whole star, to 0.
    virtual void setProgress(double ratio) = 0;
    virtual void exhaust() = 0;
};

/// A time star that empties clockwise, and shakes and swells when it is lost.
class GpuStarClock final : public Sprite, public IStarClock {
public:
    bool isLost() const override { return _exhausted; }
    void setProgress(double ratio) override;
    void exhaust() override;

    /// Those of the full star, whatever the loss animation does.
    double width() const override { return _box.width; }
    double height() const override { return _box.height; }

private:
    void construct() override;
    void paintContent(const Painter& painter) override;
    void stepLoss();

    Rect _box;
    /// The empty star over the full one.
    Ref<Sprite> _maskedContent;
    Ref<ClockMask> _clock;
    Ref<DisplayObject> _lost;
    Ref<Image> _halo;
    int _frame = 0;
    bool _draining = false;
    bool _exhausted = false;
};

using StarClocks = std::vector<Ref<GpuStarClock>>;

}
