#pragma once

#include "features/tutorial/condition/GpuButtonCondition.h"

namespace quarrow::inline features {

class Bloc;

/// The board cell of a health pick-up: a hole and the hand on it, while every cell and button stays usable.
class DooberCondition : public GpuButtonCondition {
public:
    explicit DooberCondition(const Ref<Bloc>& bloc);

    bool allows(Point /*cell*/) const override { return true; }
    bool allowsButton(const Ref<DisplayObject>& /*button*/) const override { return true; }
    bool hasBlocCursor() const override { return true; }
};

}
