#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class TextField;
}

namespace quarrow::inline lumo {

struct BuiltInPopupStyle {
    Rgb color = 0xFFFFFF;
    /// Has a backdrop that keeps presses from what lies behind it.
    bool modal = true;
    Rgb bgColor = 0xFFFFFF;
};

/// A plain panel with a title and a close cross, centred on the stage when it first gets there.
class BuiltInPopup : public Sprite {
public:
    static constexpr EventType<> OPEN{"open"};
    static constexpr EventType<> CLOSE{"close"};

    BuiltInPopup(Size size, std::string_view title, const BuiltInPopupStyle& style = {});

    /// Where the content goes.
    const Ref<Sprite> container = make<Sprite>();
    const Ref<TextField>& titleTf() const { return _title; }

    /// Both send their event whether or not anything changes.
    void display(const Ref<Sprite>& newParent);
    void hide();

private:
    void layOut();

    Ref<Sprite> _backdrop;
    Ref<TextField> _title;
};

}
