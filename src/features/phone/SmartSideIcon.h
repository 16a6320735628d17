#pragma once

#include "features/offers/SideIcon.h"
#include "platform/display/Image.h"

namespace quarrow::inline features {

/// The phone's offer icon: a picture in the bottom-right corner, over the menu bars, with the starter pack's label and
/// its discount, sliding in from the right edge.
class SmartSideIcon final : public SideIcon {
public:
    static constexpr double BOTTOM_MARGIN = 111;
    static constexpr double HIDDEN_OFFSET = 100;

    /// The offset is not used: the icon always takes the corner.
    SmartSideIcon(double priority, std::string textureName, int percent, const Callback<Ref<SideIcon>>& callback,
                  Point offset = {}, bool labelShown = true);

    bool selected() const override { return _selected; }
    void playIntoAnim() override;
    /// Keeps the icon in the stage's bottom corner at its present height.
    void fitStage();
    void playInternalAnim() override {}
    void playOutroAnim() override;

    const Ref<Sprite>& iconContainer() const { return _iconContainer; }
    const Ref<Sprite>& label() const { return _label; }
    const Ref<Sprite>& percent() const { return _percent; }
    int percentValue() const { return _percentValue; }

private:
    void construct() override;
    void onTouch(const TouchData& event) override;

    std::string _textureName;
    bool _labelShown;
    Ref<Image> _icon;
    Ref<Sprite> _iconContainer = make<Sprite>();
    Ref<Sprite> _label;
    Ref<Sprite> _percent;
    int _percentValue;
    bool _selected = false;
};

}
