#pragma once

#include "platform/display/Sprite.h"
#include "ui/popups/buttons/IButtonDataProvider.h"

namespace quarrow::inline ui {

/// One look of a popup button: three slices and the label. Without a record it is a bare label.
class ClassicMbButtonFrame final : public Sprite {
public:
    /// Lays the slices out over the width, provided that all three exist.
    static void fitBg(const ThreeSlices& slices, double width);

    explicit ClassicMbButtonFrame(std::optional<ButtonFrameRecord> record);

    void setFrameSize(double width) { fitBg(_slices, width); }
    void setLabelWidth(double width);
    /// Takes over the other's width and label.
    void updateFromFrame(const ClassicMbButtonFrame& source, bool fit = false);

    const ThreeSlices& slices() const { return _slices; }
    const Ref<TextField>& tf() const { return _label; }
    double textWidth() const { return _label->textWidth(); }
    std::string labelText() const { return _label->text(); }
    int totalWidth() const;

private:
    void construct() override;

    ThreeSlices _slices;
    Ref<TextField> _label;
};

}
