#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace quarrow::inline ui {

/// A line of outline text that changes from one colour to another over the third quarter of its height, centred in a
/// rectangle and shrunk to its width. The filters outline it.
class GradientText : public Sprite {
public:
    GradientText(const Rect& rect, std::string_view text, TextFormat format, Rgb topColor, Rgb bottomColor,
                 const Filters& filters = {}, double topMargin = 0.05);

    /// After any shrinking.
    const TextFormat& format() const { return _format; }

private:
    TextFormat _format;
};

}
