#pragma once

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The frame under the phone selector's page dots: the shared blurred background seen through its shape, under a
/// translucent grey copy of it.
class NavFrame final : public Sprite {
public:
    static constexpr Size SIZE{520, 68};

    /// `offset` narrows the middle of the frame and moves it right; `yoffset` centres the design in the stage.
    NavFrame(double offset, double yoffset);

    /// Cuts the blurred background under the frame, `margin` wider on every side.
    void computeBlur(double margin);
    const Ref<Image>& blurredImg() const { return _blurredImg; }

private:
    Ref<Sprite> body() const;

    double _offset;
    Ref<Image> _blurredImg;
};

/// A band across the phone stage, dark blue at the top and fading out downwards.
class GradienQuad final : public Quad {
public:
    explicit GradienQuad(double height);
};

}
