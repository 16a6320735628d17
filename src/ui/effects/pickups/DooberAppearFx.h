#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

/// Pops a pick-up in. It calls back as the pick-up begins to swell, and at the end.
class DooberAppearFx final : public Timeline {
public:
    explicit DooberAppearFx(const Ref<DisplayObject>& obj, const Callback<>& halfAnimCallback = {},
                            const Callback<>& fullAnimCallback = {}, bool autoPlay = true);

private:
    void construct() override;

    Weak<DisplayObject> _subject;
    Callback<> _onHalf;
    Callback<> _onFull;
    bool _autoPlay;
};

}
