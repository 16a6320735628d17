/*
 * Turns a face name, a rectangle and options into a placed text sprite. The public makers meet in
 * build, which gathers the style, has layOut look up the font and create the text, then names and
 * places the result. autoSizeCreate goes through faceFor first to turn a base name and size into a
 * face. A failed lookup still gives a sprite that is named and placed like a text, so callers need
 * no null check.
 */
#include "ui/resources/Text.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/locale/LetterCase.h"
#include "ui/resources/ResX.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace quarrow::inline ui::Text {
namespace {

constexpr int SMALLEST_FACE = 8;
constexpr int LARGEST_LOW_FACE = 10;
constexpr int LARGEST_FACE = 60;

enum class BoxHeight { AsGiven, AtLeastOneLine };

/// The smallest registered face of the base at or above the size that passes the test.
std::optional<std::string> smallestFace(const std::string& baseFont, int requestedSize,
                                        const std::function<bool(const BitmapFont&)>& accepts) {
    // A request for 9 tries "_low_9", "_low_10", "_11" and so on up to "_60" after the base name.
    // Sizes under 8, negative ones included, start at 8; above 60 the loop does not run and
    // nothing is found.
    for (int size = std::max(SMALLEST_FACE, requestedSize); size <= LARGEST_FACE; ++size) {
        std::string face = fmt::format("{}{}_{}", baseFont, size <= LARGEST_LOW_FACE ? "_low" : "", size);
        if (const Ref<BitmapFont> font = BitmapFontRegistry::instance().find(face); font && accepts(*font)) {
            return face;
        }
    }
    return std::nullopt;
}

std::string faceFor(const std::string& baseFont, int requestedSize) {
    const ResX* resources = Runtime::find<ResX>();
    const auto current = [resources](const BitmapFont& font) { return resources && resources->isCurrentFont(font); };
    const auto any = [](const BitmapFont&) { return true; };
    // A larger face of a current pack beats a closer one from elsewhere: for 16, a current 20 wins
    // over another pack's 16. Without a ResX this pass accepts nothing, and the next one takes any
    // registered face.
    if (std::optional<std::string> face = smallestFace(baseFont, requestedSize, current)) {
        return std::move(*face);
    }
    // When both passes fail, the bare base name goes on to layOut, which looks it up as it stands.
    return smallestFace(baseFont, requestedSize, any).value_or(baseFont);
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
    // The height is only raised: with a line of 20, a box of 12 becomes 20 and a box of 30 stays.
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
    // fitHeight overrules the height rule of the caller, that of createConstrained included.
    Ref<Sprite> text = layOut(face, txt, style, options.fitHeight ? BoxHeight::AsGiven : boxHeight);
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
    // This replaces any fontSize in the options. A request for 12 that finds a face of 16 is drawn
    // at 12, while a negative request leaves the found face at its native size.
    options.fontSize = requestedSize >= 0 ? std::optional<double>(requestedSize) : std::nullopt;
    return create(faceFor(baseFont, requestedSize), rect, txt, options);
}

Ref<Sprite> createConstrained(const std::string& font, const Rect& rect, std::string_view txt,
                              const TextOptions& options, double alpha) {
    return build(font, rect, txt, options, alpha, BoxHeight::AtLeastOneLine);
}

}
