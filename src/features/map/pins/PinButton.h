/*
 * Declares a map pin's button, which takes its pictures from a shared builder and tells its owner
 * when it goes down or comes up.
 */
#pragma once

#include "ui/widgets/BasePictoButton.h"

namespace quarrow::inline platform {
class Image;
}

namespace quarrow::inline features {

class PinAssetBuilder;

/// The numbered button of a pin. It triggers on the press.
class PinButton final : public BasePictoButton {
public:
    static constexpr EventType<> PRESSED{"pressed"};
    static constexpr EventType<> RELEASED{"released"};

    PinButton(std::string type, const Ref<PinAssetBuilder>& resources, int number);

    int number() const { return _number; }
    // False also replaces the id with the disabled one, so a later true does not restore the
    // former look.
    void setActive(bool active);
    Ref<DisplayObject> hitTest(Point local, bool forTouch) override;

private:
    void construct() override;
    Ref<Object> stateImg(State state) const override;
    void setCurrentDisplayedState(const Ref<Object>& picture) override;
    bool isAllowed() override;

    Ref<PinAssetBuilder> _resources;
    int _number;
    Ref<Image> _image;
    Ref<Sprite> _label;
};

}
