/*
 * Makes the text fields and buttons of the phone's popups with their fonts, sizes and colours. The
 * fields all start from plainField; a description is a restyled title and a sub label a restyled
 * main label, so a change to either base carries over. createButton picks the button class from
 * the bits of the requested type.
 */
#include "features/phone/popups/SmartTamselMessageBoxContentFactory.h"

#include "features/phone/popups/SmartMbButton.h"
#include "platform/display/Filters.h"
#include "platform/locale/LetterCase.h"
#include "ui/popups/buttons/SmartCurrencyButton.h"

namespace quarrow::inline features {
namespace {

constexpr double TITLE_SIZE = 62;
constexpr double DESCRIPTION_SIZE = 31;
constexpr double MAIN_LABEL_SIZE = 90;
constexpr double SUB_LABEL_SIZE = 52;
constexpr double SIDE_MARGIN = 20;
/// A bare label stands on the popup's pale backdrop: it is outlined in ink and dropped a little, as the phone's large
/// bitmap face is, in shares of its size.
constexpr Rgb LABEL_OUTLINE = 0x3B2A20;
constexpr double OUTLINE_SHARE = 0.07;
constexpr double DROP_SHARE = 0.05;
constexpr double OUTLINE_STRENGTH = 10;

// Mouse input is off so that the text does not take the clicks meant for the button that holds it.
Ref<TextField> plainField() {
    auto field = make<TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setEmbedFonts(true);
    return field;
}

// Sizes the effects from the text: at 90 the glow's blur is 6.3 and the shadow falls 4.5 straight
// down; at 52 they are 3.64 and 2.6. With no blur, the shadow keeps a hard edge.
void outline(TextField& label, double size) {
    const double thickness = size * OUTLINE_SHARE;
    label.setFilters(
        {make<GlowFilter>(
             Glow{.color = LABEL_OUTLINE, .blurX = thickness, .blurY = thickness, .strength = OUTLINE_STRENGTH}),
         make<DropShadowFilter>(DropShadow{
             .distance = size * DROP_SHARE, .angleDegrees = 90, .color = LABEL_OUTLINE, .blurX = 0, .blurY = 0})});
}

}

// A size or width of zero or less falls back to the default, and such a height leaves the field's
// own height as it is.
Ref<TextField> SmartTamselMessageBoxContentFactory::createTitle(double size, double width, double height,
                                                                bool multiline, Rgb color) {
    Ref<TextField> field = plainField();
    field->setAutoSize(AutoSize::None);
    field->setWidth(width > 0 ? width : STAGE_WIDTH - SIDE_MARGIN);
    if (height > 0) {
        field->setHeight(height);
    }
    field->setMultiline(multiline);
    field->setWordWrap(multiline);
    const TextFormat format{
        .font = "Londrina Solid", .size = size > 0 ? size : TITLE_SIZE, .color = color, .align = TextAlign::Center};
    // The default format covers text set later, and setTextFormat covers what the field holds now;
    // callers fill in the text afterwards, so the default is the one they rely on.
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    return field;
}

Ref<TextField> SmartTamselMessageBoxContentFactory::createDescription(double size, double width, double height) {
    // The size passed as 0 has no lasting effect, since the format below replaces the title's. The
    // width and height rules and the single line are what is kept.
    Ref<TextField> field = createTitle(0, width, height, false);
    const TextFormat format{.font = "Trebuchet MS Bold",
                            .size = size > 0 ? size : DESCRIPTION_SIZE,
                            .color = 0x000000,
                            .align = TextAlign::Center};
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    return field;
}

Ref<DisplayObject> SmartTamselMessageBoxContentFactory::createButton(const SmartButtonDescription& description) {
    const std::string label = toUpperCase(description.label);
    // The type is tested bit by bit, and the order of the tests decides: CURRENCY wins over CHECK,
    // and a currency button does not use main. A type with neither bit gives a plain text button.
    const bool main = (description.type & BIG_CONFIRM) != 0;
    if ((description.type & CURRENCY) != 0) {
        return make<SmartCurrencyButton>(label, description.price);
    }
    if ((description.type & CHECK) != 0) {
        return make<SmartCheckbox>(label, main);
    }
    return make<SmartMbButton>(label, main);
}

Ref<TextField> SmartTamselMessageBoxContentFactory::createMainButtonLabel() {
    Ref<TextField> field = plainField();
    field->setWidth(STAGE_WIDTH - SIDE_MARGIN);
    // Auto size lets the field take the width of its text, which SmartButtonFrame::fit measures to
    // scale and centre the label.
    field->setAutoSize(AutoSize::Left);
    const TextFormat format{
        .font = "Londrina Solid", .size = MAIN_LABEL_SIZE, .color = 0xFFFFFF, .align = TextAlign::Center};
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    outline(*field, MAIN_LABEL_SIZE);
    return field;
}

Ref<TextField> SmartTamselMessageBoxContentFactory::createSubButtonLabel() {
    Ref<TextField> field = createMainButtonLabel();
    // Only the size changes in this copy, so font, colour and alignment follow the main label.
    TextFormat format = field->defaultTextFormat();
    format.size = SUB_LABEL_SIZE;
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    // The filters depend on the size, so the set made for 90 has to be replaced by one for 52.
    outline(*field, SUB_LABEL_SIZE);
    return field;
}

}
