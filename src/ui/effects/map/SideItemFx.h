#pragma once

#include "ui/effects/timeline/TimelineSprite.h"

namespace quarrow::inline ui {

/// An offer's icon and caption. Each play pops the caption and makes the icon beat among sparkles.
class SideItemFx final : public TimelineSprite {
public:
    /// The caption is a bitmap text.
    SideItemFx(const Ref<DisplayObject>& icon, const Ref<Sprite>& caption);

    void turn() override;
    void stop() override;

    /// Moves each line of the caption by `amount` more than the line before.
    static void adjustLineSpacing(Sprite& caption, double amount);
    /// The box to fit a caption of that height into: centred under the icon, and so narrow that the caption's pop
    /// keeps it inside the card's rim, and so off the screen's edge.
    static Rect captionBox(double height);

private:
    void construct() override;
    void smoothIcon(bool beating);

    Ref<DisplayObject> _icon;
    Ref<Sprite> _caption;
    Ref<Sprite> _iconHolder;
    Ref<Sprite> _captionHolder;
};

}
