#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"

#include <any>

namespace quarrow::inline ui {

/// The base of the text buttons of the GPU scene: a label on a frame of two caps and a stretched middle. They consult
/// neither the tutorial nor the ButtonManager.
class SlicedButton : public Sprite {
public:
    static constexpr int MIN_SIZE = 78;

    /// Whatever the button stands for.
    std::any tag;

    /// Sets the whole width, and stretches the label to it.
    void setSize(int width);

    const Ref<Sprite>& label() const { return _text; }

protected:
    enum class Look { Normal, Over, Pressed };

    /// Builds the frame, with a middle that is still to be sized.
    void construct() override;
    /// The start of the names of the frame's textures.
    virtual std::string frameName() const = 0;
    /// None when the touch has left the button, or a second finger is down.
    virtual void onTouch(const std::optional<Touch>& touch) = 0;

    void showFrames(Look look);
    void setMiddleWidth(double width);
    void setLabel(const Ref<Sprite>& label);
    double frameWidth() const { return _lateralBorderWidth + _fCenter->width(); }

    Ref<Image> _fLeft;
    Ref<Image> _fCenter;
    Ref<Image> _fRight;
    int _lateralBorderWidth = 0;

private:
    Ref<Texture> slice(Look look, std::string_view piece) const;

    Ref<Sprite> _text;
};

}
