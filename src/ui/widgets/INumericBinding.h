#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline ui {

/// Something that moves other objects along with itself, each at its own anchor.
class INumericBinding {
public:
    virtual ~INumericBinding() = default;

    virtual void bind(const Ref<DisplayObject>& target, double value) = 0;
    virtual void unbind(const Ref<DisplayObject>& target) = 0;
};

}
