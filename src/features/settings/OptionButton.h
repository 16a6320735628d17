/*
 * Declares the settings button and the look it is given. The constructor only stores its
 * arguments, and construct builds the frame, the label and the icons from them later. After that,
 * setType, setText and setTextColor change what is shown.
 */
#pragma once

#include "ui/widgets/SlicedButton.h"

namespace quarrow::inline features {

struct OptionButtonLook {
    int textSize = 16;
    std::string font = "bdcs_wk";
    // A null icon is left out, and the label's box is not adjusted for it.
    Ref<DisplayObject> leftIcon = nullptr;
    Ref<DisplayObject> rightIcon = nullptr;
};

/// The text button of the settings pages. On a release it calls onClick and then sends ButtonEvent::TRIGGERED.
class OptionButton : public SlicedButton {
public:
    static constexpr const char* GREEN = "generic_buttons/button_green";
    static constexpr const char* GENERIC = "generic_buttons/Button_generic";
    static constexpr const char* PLAIN = "generic_buttons/button_generic";
    static constexpr const char* RED = "generic_buttons/Button_red";
    static constexpr const char* SOCIAL = "generic_buttons/button_fb";
    static constexpr const char* DISABLED = "generic_buttons/button_generic_disabled";

    /// The width is that of the middle, without the caps.
    OptionButton(std::string text, double width, std::string type, OptionButtonLook look = {})
        : _initialText(std::move(text)), _width(width), _type(std::move(type)), _look(std::move(look)) {}

    Callback<> onClick;

    void setType(std::string type);
    // Fits the text to the bare frame width, without the allowance for icons that construct makes.
    void setText(std::string_view text) { showLabel(text, frameWidth()); }
    void setTextColor(Rgb color);

private:
    void construct() override;
    std::string frameName() const override { return _type; }
    void onTouch(const std::optional<Touch>& touch) override;
    void showLabel(std::string_view text, double boxWidth);
    void placeIcon(const Ref<DisplayObject>& icon, double x);

    // Read by construct alone; setText does not update it.
    std::string _initialText;
    double _width;
    // Returned by frameName. Change it through setType, which also redraws the frames.
    std::string _type;
    OptionButtonLook _look;
};

}
