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

private:
    void construct() override;
    void smoothIcon(bool beating);

    Ref<DisplayObject> _icon;
    Ref<Sprite> _caption;
    Ref<Sprite> _iconHolder;
    Ref<Sprite> _captionHolder;
};

}
