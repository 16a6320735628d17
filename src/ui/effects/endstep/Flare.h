#pragma once

#include "platform/display/Image.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

#include <limits>

namespace quarrow::inline ui {

/// The life of a flare, in ratios of its burst.
struct FlareCourse {
    double grownAt;
    /// The scale that it gains across and down, for a whole ratio.
    Point growth;
    double fadesFrom;
    double fadeRate;
    double goneAfter = std::numeric_limits<double>::infinity();
};

/// A light of a FlareBurst that opens, holds, and flattens as it fades.
class Flare final : public Image, public ITimelineSpriteItem {
public:
    Flare(const Ref<Texture>& texture, Rgb color, const FlareCourse& course);

    void turn() override;
    void reset() override {}

private:
    void stretch(Point scale);

    FlareCourse _course;
};

}
