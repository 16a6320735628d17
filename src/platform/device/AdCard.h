#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {

class TextField;

/// A plain card that stands in for an ad. On the classic stage it covers the window and takes all pointer input.
class AdCard final : public Sprite {
public:
    static constexpr EventType<> CLOSE_PRESSED{"closePressed"};
    /// The name of the child that closes it.
    static constexpr const char* CLOSE_BUTTON = "adClose";

    AdCard(std::string title, std::string placement) : _title(std::move(title)), _placement(std::move(placement)) {}

    void showSecondsLeft(int seconds);
    void dispose() override;

private:
    void construct() override;
    void addCloseButton();
    void coverWindow();

    std::string _title;
    std::string _placement;
    Ref<Sprite> _panel;
    Ref<TextField> _countdown;
};

}
