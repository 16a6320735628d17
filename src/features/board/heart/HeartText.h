#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline features {

/// How a text of the heart is written.
struct HeartTextStyle {
    std::string font;
    /// The field's own colour when not set.
    std::optional<Rgb> color{};
    double size = 20;
    /// How far left of the heart's origin the box may reach: a box that reaches further is narrowed on both sides.
    std::optional<double> leftLimit{};
};

/// A text of the heart, in the box of a field of its clip.
class HeartText final : public Sprite {
public:
    HeartText(const TextField& field, HeartTextStyle style, std::optional<Point> corner = std::nullopt);

    void write(std::string_view text);
    /// Goes back to where it was built, shows, and drifts up or down as it fades in and out.
    void drift(double delay, bool downward = false);

    const std::string& font() const { return _style.font; }
    Rgb color() const { return _color; }
    double size() const { return _style.size; }
    const Rect& box() const { return _box; }

private:
    Rect _box;
    Rgb _color;
    HeartTextStyle _style;
    Ref<Timeline> _drift;
};

}
