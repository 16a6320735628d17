#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "platform/library/Clip.h"

namespace quarrow::inline lumo {
class AnimSkinner;
}

namespace quarrow::inline ui {
class TimedClipController;
}

namespace quarrow::inline features {

/// Presents a continue item and its button, moved into place by an animated skin as soon as it is made.
class ContinueTransitionContainer final : public Sprite {
public:
    ContinueTransitionContainer(const Ref<BoContinue>& item, const Ref<Sprite>& continueButton)
        : _item(item), _continueButton(continueButton) {}

    void dispose() override;

private:
    void construct() override;

    Ref<BoContinue> _item;
    Ref<Sprite> _continueButton;
    Ref<AnimSkinner> _skinner;
    Ref<TimedClipController> _skinController;
};

}
