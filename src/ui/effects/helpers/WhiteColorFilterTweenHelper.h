#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline ui {

/// A value from 0 to 1 that whitens some objects. Tween it as
/// `property<&WhiteColorFilterTweenHelper::value, &WhiteColorFilterTweenHelper::setValue>`.
class WhiteColorFilterTweenHelper final : public Object {
public:
    explicit WhiteColorFilterTweenHelper(const std::vector<Ref<DisplayObject>>& targets)
        : _targets(targets.begin(), targets.end()) {}

    double value() const { return _value; }
    /// 0 leaves the objects as they are.
    void setValue(double value);

private:
    std::vector<Weak<DisplayObject>> _targets;
    double _value = 0;
};

}
