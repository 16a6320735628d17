#pragma once

#include "platform/display/Sprite.h"

#include <any>

namespace quarrow::inline platform {
class TextField;
}

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline ui {

/// A bubble of text on the classic layer. It closes when tapped and, on the mobile layout, after a while.
class Tooltip final : public Sprite {
public:
    /// Tells the opener who opened it. Cleared on hiding.
    std::any id;

    void updateText(std::string_view text);
    void display(const Ref<Sprite>& container);
    void hide();

private:
    void construct() override;

    Ref<DisplayObject> _bg;
    Ref<TextField> _description;
    Ref<OneShotTimer> _tooltipTimer;
};

}
