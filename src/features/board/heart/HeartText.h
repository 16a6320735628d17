#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline features {

/// A text of the heart, in the box and the colour of a field of its clip.
class HeartText final : public Sprite {
public:
    HeartText(const TextField& field, std::string font, std::optional<Point> corner = std::nullopt);

    void write(std::string_view text);
    /// Goes back to where it was built, shows, and drifts up or down as it fades in and out.
    void drift(double delay, bool downward = false);

private:
    Rect _box;
    Rgb _color;
    std::string _font;
    Ref<Timeline> _drift;
};

}
