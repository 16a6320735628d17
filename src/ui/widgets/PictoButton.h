#pragma once

#include "platform/display/Image.h"
#include "ui/widgets/BasePictoButton.h"

namespace quarrow::inline ui {

struct PictoOptions {
    /// Played on the press, such as "ButtonPressed".
    std::string sound{};
    /// The pictures come from the per-language asset library.
    bool localized = false;
    /// How far a touch may miss, on the mobile layout. A button with a tolerance triggers on the press.
    double touchTolerance = 0;
};

/// A button whose pictures are the textures named by its id and "_normal", "_pressed", "_active" or "_over".
///
///     _back = addChild(make<PictoButton>("button_back", PictoOptions{.sound = "ButtonPressed"}));
///     _back->on(ButtonEvent::TRIGGERED, this, &GalleryScreen::goBack);
class PictoButton : public BasePictoButton {
public:
    explicit PictoButton(std::string id, PictoOptions options = {});

    /// Empty until the button has had a picture to show.
    const Ref<Image>& image() const { return _img; }

    Ref<DisplayObject> hitTest(Point local, bool forTouch) override;

protected:
    /// What follows an id in the name of a state's texture.
    static std::string suffixOf(State state);

    void construct() override;
    virtual Ref<Texture> stateTex(State state) const;
    Ref<Object> stateImg(State state) const override;
    void setCurrentDisplayedState(const Ref<Object>& picture) override;
    void onTouch(const TouchData& event) override;

    Ref<Image> _img;

private:
    PictoOptions _options;
};

}
