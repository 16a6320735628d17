#pragma once

#include "platform/display/Image.h"
#include "ui/widgets/GradientText.h"

namespace quarrow::inline ui {

/// The big words of the game, such as "READY?": one outlined picture, centred on the origin.
class BigWording : public Sprite {
public:
    explicit BigWording(std::string text, double size = 72, Rgb topColor = 0xFFB900, Rgb bottomColor = 0xF8F100)
        : _text(std::move(text)), _size(size), _topColor(topColor), _bottomColor(bottomColor) {}

    /// The words as they look now, placed so that their centre lies at the origin.
    static Ref<Image> centredPictureOf(DisplayObject& words);

protected:
    void construct() override;

    virtual void setupBigWording(const Ref<GradientText>& words) { addChild(centredPictureOf(*words)); }
    virtual Rect getGradientRect(double size) const;
    virtual double updateSize(double size) const;
    virtual std::string fontName() const;
    virtual Filters bigWordingFilters() const;

private:
    std::string _text;
    double _size;
    Rgb _topColor;
    Rgb _bottomColor;
};

}
