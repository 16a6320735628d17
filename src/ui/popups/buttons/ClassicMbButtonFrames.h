#pragma once

#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/buttons/ClassicMbButtonFrame.h"

#include <array>

namespace quarrow::inline ui {

/// The up, down and over frames of one button, and the layout of their label.
class ClassicMbButtonFrames final : public Object {
public:
    /// `extraGroupSize` is kept free at the right end, for a price or a pictogram.
    ClassicMbButtonFrames(int type, std::string_view size, double extraGroupSize = 0,
                          Mb::AutoAdjust adjust = Mb::A_BG_AND_TEXT);

    /// Called during each layout, once the width is settled and the up frame's label placed.
    Callback<> onGeometryUpdate;

    const std::string& label() const { return _label; }
    void setLabel(std::string label);

    int type() const { return _type; }
    /// It changes when the button grows.
    const std::string& size() const { return _size; }
    int sizeInt() const { return Mb::sizeStrToInt(_size); }
    double extraGroupSize() const { return _extraGroupSize; }
    Mb::AutoAdjust autoAdjust() const { return _adjust; }
    bool internalAllowFrameResize() const { return _adjust & Mb::A_BG; }
    bool internalAllowTextResize() const { return _adjust & Mb::A_TEXT; }
    double textWidth() const { return frameUp()->textWidth(); }
    double height() const;

    const Ref<ClassicMbButtonFrame>& frameUp() const { return _frames[0]; }
    const Ref<ClassicMbButtonFrame>& frameDown() const { return _frames[1]; }
    const Ref<ClassicMbButtonFrame>& frameHover() const { return _frames[2]; }
    const std::array<Ref<ClassicMbButtonFrame>, 3>& all() const { return _frames; }

    void dispose() override;

private:
    void grow();
    /// What the label's field leaves beside the extra group.
    double groupClearance() const;

    std::array<Ref<ClassicMbButtonFrame>, 3> _frames;
    int _type;
    std::string _size;
    std::string _label;
    double _extraGroupSize;
    Mb::AutoAdjust _adjust;
};

}
