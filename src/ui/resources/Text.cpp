#include "ui/resources/Text.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Strings.h"
#include "platform/locale/LetterCase.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline ui::Text {
namespace {

constexpr int SMALLEST_FACE = 8;
constexpr int LARGEST_LOW_FACE = 10;
constexpr int LARGEST_FACE = 60;

enum class BoxHeight { AsGiven, AtLeastOneLine };

std::string faceFor(const std::string& baseFont, int requestedSize) {
    for (int size = std::max(SMALLEST_FACE, requestedSize); size <= LARGEST_FACE; ++size) {
        std::string face = fmt::format("{}{}_{}", baseFont, size <= LARGEST_LOW_FACE ? "_low" : "", size);
        if (BitmapFontRegistry::instance().find(face)) {
            return face;
        }
    }
    return baseFont;
}

Ref<Sprite> layOut(const std::string& face, std::string_view txt, BitmapTextStyle style, BoxHeight boxHeight) {
    const BitmapFontRegistry& registry = BitmapFontRegistry::instance();
    const Ref<BitmapFont> font = registry.find(face);
    if (!font) {
        warning(fmt::format("Font not found [ {} ] [ {} ] available fonts: {}", face,
                            settingsContext().D_CURRENT_PACKAGE_NAME, join(registry.names(), ", ")));
        return make<Sprite>();
    }
    font->setSmoothing(Smoothing::Bilinear);
    if (boxHeight == BoxHeight::AtLeastOneLine) {
        style.box.height = std::max(style.box.height, font->lineHeight());
    }
    return make<BitmapText>(font, containsText(face, "bdcs") ? toLowerCase(txt) : std::string(txt), style);
}

Ref<Sprite> build(const std::string& face, const Rect& rect, std::string_view txt, const TextOptions& options,
                  double alpha, BoxHeight boxHeight) {
    const BitmapTextStyle style{.box = {rect.width, rect.height},
                                .size = options.fontSize,
                                .color = options.color,
                                .alpha = alpha,
                                .hAlign = options.hAlign,
                                .vAlign = options.vAlign};
    Ref<Sprite> text = layOut(face, txt, style, boxHeight);
    // The root leaves the smoothing of whatever has this name alone.
    text->setName(text->name() + "_forced_smoothing");
    text->setPosition(rect.x, rect.y);
    return text;
}

}

Ref<Sprite> create(const std::string& font, const Rect& rect, std::string_view txt, const TextOptions& options) {
    return build(font, rect, txt, options, 1,
                 containsText(font, "tms_") ? BoxHeight::AtLeastOneLine : BoxHeight::AsGiven);
}

Ref<Sprite> autoSizeCreate(const std::string& baseFont, int requestedSize, const Rect& rect, std::string_view txt,
                           TextOptions options) {
    options.fontSize = requestedSize >= 0 ? std::optional<double>(requestedSize) : std::nullopt;
    return create(faceFor(baseFont, requestedSize), rect, txt, options);
}

Ref<Sprite> createConstrained(const std::string& font, const Rect& rect, std::string_view txt,
                              const TextOptions& options, double alpha) {
    return build(font, rect, txt, options, alpha, BoxHeight::AtLeastOneLine);
}

}
