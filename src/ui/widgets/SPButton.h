#pragma once

#include "ui/widgets/SlicedButton.h"

namespace quarrow::inline ui {

struct SPButtonLabel {
    int textSize = 14;
    std::string textFont = "bdcs_wk";
    Point textOffset{};
};

/// The small, silent text button of the booster panel, the prompter and the bonus page.
class SPButton : public SlicedButton {
public:
    static constexpr const char* USE = "use";
    static constexpr const char* BUY = "buy";
    static constexpr const char* ORANGE = "orange";
    static constexpr const char* DISABLED = "disabled";

    /// The width is that of the middle, without the caps.
    SPButton(std::string text, double width, std::string type, SPButtonLabel style = {})
        : _initialText(std::move(text)), _initialWidth(width), _type(std::move(type)), _style(std::move(style)) {}

    /// Called on every release.
    Callback<const Ref<SPButton>&> onClick;

    void setType(std::string type);
    void setText(std::string_view text);

protected:
    void construct() override;

private:
    std::string frameName() const override { return "textButton/sp_" + _type; }
    void onTouch(const std::optional<Touch>& touch) override;

    std::string _initialText;
    double _initialWidth;
    std::string _type;
    SPButtonLabel _style;
    bool _pressed = false;
};

}
