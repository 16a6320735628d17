#pragma once

#include "platform/library/Clip.h"

namespace quarrow::inline ui {

/// The thumb of a scroll bar: two caps and a middle that stretches, in three states.
class MsgCenterSlider final : public Sprite {
public:
    double height() const override { return _skin->height(); }
    void setHeight(double height) override;

private:
    enum Frame { NORMAL = 1, HOVERED, PRESSED };

    void construct() override;
    void show(Frame frame);
    void stretch();

    Ref<Clip> _skin;
    /// What was asked for; the caps may need more.
    double _height = 0;
};

}
