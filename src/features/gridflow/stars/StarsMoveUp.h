#pragma once

#include "features/gridflow/stars/StarsPiece.h"

namespace quarrow::inline features {

/// The third stage of a won star step: the stars shrink and fly to the top of the screen in 0.38 s. It cannot be
/// skipped.
class StarsMoveUp : public StarsPiece {
public:
    using StarsPiece::StarsPiece;

    void trigger() override;

protected:
    struct Flight {
        /// The corner of the row that the stars start in.
        Point row;
        /// Where the first star ends; the middle one ends higher.
        Point end;
    };

    virtual Flight flight() const = 0;
    /// With its origin at its centre.
    virtual Ref<DisplayObject> addStar(bool full) = 0;

private:
    void construct() override;

    std::vector<Ref<DisplayObject>> _stars;
};

class StarsMoveUpContainer final : public StarsMoveUp {
public:
    using StarsMoveUp::StarsMoveUp;

private:
    Flight flight() const override;
    Ref<DisplayObject> addStar(bool full) override;
};

class GpuStarsMoveUp final : public StarsMoveUp {
public:
    using StarsMoveUp::StarsMoveUp;

private:
    Flight flight() const override;
    Ref<DisplayObject> addStar(bool full) override { return addGpuStar(full); }
};

}
