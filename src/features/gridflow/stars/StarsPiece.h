#pragma once

#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/endstep/IEndStepTransition.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {

/// A piece that shows the three star slots of a step, the first `starCount` of them full.
class StarsPiece : public IEndStepTransition {
public:
    static constexpr int SLOT_COUNT = 3;

    StarsPiece(const Callback<>& onComplete, const ShieldFunction& shield, int starCount)
        : IEndStepTransition(onComplete, shield), _starCount(std::clamp(starCount, 0, SLOT_COUNT)) {}

protected:
    bool isFull(int slot) const { return slot < _starCount; }

    /// Puts a star whose origin is its centre into its slot of the big row that starts at a corner.
    static void placeInRow(DisplayObject& star, int slot, Point corner) {
        constexpr double GAP = 30;
        star.setPosition(corner + Point{(star.width() + GAP) * slot + star.width() / 2, star.height() / 2});
    }

    Ref<Image> addGpuStar(bool full) {
        auto star = gpuContent().addChild(toGpuImage(full ? "icon_end_stars_full" : "icon_end_stars_empty"));
        star->centerPivot();
        return star;
    }

    const int _starCount;
};

}
