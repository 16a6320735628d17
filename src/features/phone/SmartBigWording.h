#pragma once

#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {

/// The congratulation word of the phone's grid screen: large gradient letters with a pale glow, drawn into a texture
/// and shown as one GPU image.
class SmartBigWording final : public BigWording {
public:
    static constexpr double HMARGIN = 50;
    static constexpr double SIZE = 200;

    explicit SmartBigWording(std::string text) : BigWording(std::move(text), SIZE, 0xFEDC50, 0xF4AF02) {}

    /// Centred on the origin.
    const Ref<Image>& gpuBigWording() const { return _image; }
    void dispose() override;

protected:
    void setupBigWording(const Ref<GradientText>& words) override;
    Rect getGradientRect(double size) const override;
    double updateSize(double size) const override { return size; }
    std::string fontName() const override { return "Londrina Solid"; }
    Filters bigWordingFilters() const override;

private:
    Ref<Image> _image;
};

}
