#pragma once

#include "platform/library/Clip.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"

namespace quarrow::inline ui {

class ClassicMbButtonFrames;
class IButtonDecorator;

/// The text button of popups and classic overlays. It calls nobody back: a ClassicButtonHelper does that.
class ClassicMbButton : public Clip {
public:
    /// `extraGroupWidth` is kept free at the right end.
    explicit ClassicMbButton(std::string_view size, int type = Mb::T_DISABLED, std::string label = "",
                             Mb::AutoAdjust adjust = Mb::A_BG_AND_TEXT, double extraGroupWidth = 0);

    /// A single final full stop is dropped.
    void updateLabel(std::string_view label);
    /// Turns grey and deaf, for good.
    void setDisable();
    void setTextColor(Rgb color);

    using Clip::gotoAndStop;
    /// Shows the up, down or over frame.
    void gotoAndStop(int frame) override;

    // These four give 0 or nothing once the button is disposed of.
    double width() const override;
    double height() const override;
    /// The width of the present size.
    int size() const;
    std::string label() const;

    int type() const;
    ClassicMbButtonFrames& frames() const { return *_frames; }
    /// Holds the frame on show, and takes the mouse for the button.
    const Ref<Sprite>& contentRoot() const { return _contentRoot; }
    virtual Ref<IButtonDecorator> decorator() const { return nullptr; }
    virtual bool hasPromoLayout() const { return false; }

    void dispose() override;

protected:
    void construct() override;

    /// Where a subclass places its extra content.
    virtual void onGeometryUpdate() {}

private:
    void layOut(std::string label);
    void playClickSound();

    Ref<Sprite> _contentRoot;
    Ref<ClassicMbButtonFrames> _frames;
    std::string _firstLabel;
};

/// A button at which the tutorial may point; its class is all that sets it apart.
class ClassicMbTutoButton final : public ClassicMbButton {
public:
    explicit ClassicMbTutoButton(std::string_view size, int type = Mb::T_DISABLED, std::string label = "")
        : ClassicMbButton(size, type, std::move(label)) {}
};

}
