#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

struct TextUpOptions {
    /// How far the text rises, and by how much it overshoots.
    double yDelta = 0;
    double bounceDelta = 0;
    /// In seconds.
    double stayDelay = 1;
    /// Called as the text begins to leave.
    Callback<> disappearCallback{};
    /// Where it flies; without one it fades where it stands.
    std::optional<Point> target{};
    bool autoPlay = true;
};

/// Lifts a text, holds it and sends it off.
class TextUpFx final : public Timeline {
public:
    /// `disposeFunc` is called at the end.
    TextUpFx(const Ref<DisplayObject>& obj, const Callback<>& disposeFunc, TextUpOptions options = {});

private:
    void construct() override;

    Weak<DisplayObject> _text;
    Callback<> _onGone;
    TextUpOptions _options;
};

}
