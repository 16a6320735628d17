#pragma once

#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline ui {

/// A popup button with a gift pictogram at its right end.
class ClassicGiftButton final : public ClassicMbButton {
public:
    explicit ClassicGiftButton(std::string label = "", int type = Mb::T_GREEN, std::string_view size = Mb::S_LARGE);

    using ClassicMbButton::gotoAndStop;
    void gotoAndStop(int frame) override;

private:
    ClassicGiftButton(std::string label, int type, std::string_view size, const Ref<Clip>& gift);

    void construct() override;
    void onGeometryUpdate() override;

    Ref<Clip> _gift;
};

}
