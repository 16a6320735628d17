#pragma once

#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/SlicedButton.h"

namespace quarrow::inline ui {

/// The big text button of the start screen and the settings. It sends ButtonEvent::TRIGGERED on every release, even
/// when disabled. In the mobile edition it is a large word on an invisible frame.
class SagaButton : public SlicedButton {
public:
    static constexpr const char* TYPE_GREEN = "green";
    static constexpr const char* TYPE_ORANGE = "generic";
    static constexpr const char* TYPE_PURPLE = "purple";
    static constexpr const char* TYPE_DISABLED = "generic_disabled";

    explicit SagaButton(std::string text, double width = 180, std::string type = TYPE_GREEN)
        : _initialText(std::move(text)), _initialWidth(width), _type(std::move(type)) {}

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setText(std::string_view text);

protected:
    void construct() override;
    /// Hides the frame and chooses the large face.
    virtual void applyMobileOverrides();

    std::string _fontName = "bdcs_wk";
    int _fontSize = 16;

private:
    std::string frameName() const override;
    void onTouch(const std::optional<Touch>& touch) override;
    Rect labelBox() const { return {0, 0, frameWidth(), _fRight->height()}; }

    std::string _initialText;
    double _initialWidth;
    std::string _type;
    bool _enabled = true;
    std::optional<TouchPhase> _currentPhase;
};

}
