#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace quarrow::inline ui {

struct TextZoomOptions {
    /// Where the top left corner of a content that is centred on its origin goes.
    std::optional<Point> pos{};
    Callback<> onComplete{};
    /// The seconds that it takes to pop, to settle and to fade.
    std::array<double, 3> animsDuration{0.2, 0.2, 0.2};
    double fadeDelay = 0.5;
    /// At the start, and after each of the three stages.
    std::array<double, 4> scaleSteps{0.3, 1.6, 1, 2};
    bool autoTrigger = true;
};

/// Pops a text in, holds it, lets it grow and fade, and removes it.
class TextZoomEffectHelper final : public Object {
public:
    /// The container may be empty.
    TextZoomEffectHelper(const Ref<Sprite>& container, const Ref<DisplayObject>& content, TextZoomOptions options = {});

    /// False when there is no content.
    bool trigger();
    Ref<DisplayObject> content() const { return _content; }

    /// A stage that is running ends, but nothing follows it.
    void dispose() override;

private:
    void construct() override;
    void settle();
    void fade();
    void finish();

    Weak<Sprite> _container;
    Ref<DisplayObject> _content;
    TextZoomOptions _options;
};

}
