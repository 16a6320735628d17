/*
 * Restyles text fields in place, and only when applies() finds both a field and the mobile
 * edition. Titles and descriptions are styled here, while button labels and prices go on to the
 * provider and stay as they are while none is set.
 */
#include "ui/popups/formaters/MobileContentFormater.h"

#include "lumo/context/TamselConfig.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline ui {
namespace {

constexpr Rgb TEXT_COLOR = 0x1C1B19;
constexpr double TITLE_GROWTH = 4;
constexpr double BIG_TITLE_GROWTH = 10;
constexpr double LABEL_LETTER_SPACING = 2;

// formatProvider() hands out a reference to this field, so assigning to its result installs a
// provider.
struct ActiveFormat {
    Ref<MobileContentFormat> provider;
};

bool applies(const Ref<TextField>& field) {
    return field && TamselConfig::instance().isMobile();
}

// Upper-cases the text that the field holds now, so a text set afterwards keeps its own case.
void capitalize(TextField& field, const TextFormat& format) {
    field.setFormat(field.textFormat().with(format));
    field.setEmbedFonts(true);
    field.setText(toUpperCase(field.text()));
}

void makeHeading(TextField& field, std::string font, double growth) {
    // The field's own size goes before its default one. A size of 20 becomes 24 for a title, and
    // 28 if the title is formatted again; with no size at all, the growth alone is the size.
    const double size = field.defaultTextFormat().with(field.textFormat()).size.value_or(0);
    capitalize(field, {.font = std::move(font), .size = size + growth, .bold = false});
}

}

void MobileContentFormat::formatButtonLabel(TextField& field) {
    capitalize(field, {.letterSpacing = LABEL_LETTER_SPACING});
}

namespace MobileContentFormater {

Ref<MobileContentFormat>& formatProvider() {
    return Runtime::get<ActiveFormat>().provider;
}

void formatDescriptionColorOnly(const Ref<TextField>& field) {
    if (applies(field)) {
        field->setFormat({.color = TEXT_COLOR});
    }
}

void formatDescription(const Ref<TextField>& field) {
    if (applies(field)) {
        field->setFilters({});
        field->setFormat({.color = TEXT_COLOR});
    }
}

void formatTitle(const Ref<TextField>& field) {
    if (applies(field)) {
        formatDescription(field);
        makeHeading(*field, "Trebuchet MS Bold", TITLE_GROWTH);
    }
}

void formatBigTitle(const Ref<TextField>& field) {
    // Unlike formatTitle(), this leaves the colour and the filters alone.
    if (applies(field)) {
        makeHeading(*field, "Londrina Solid", BIG_TITLE_GROWTH);
    }
}

void formatButtonLabel(const Ref<TextField>& field) {
    if (applies(field) && formatProvider()) {
        formatProvider()->formatButtonLabel(*field);
    }
}

Ref<DisplayObject> formatButtonCurrency(const Ref<TextField>& field, const Ref<DisplayObject>& background,
                                        const Ref<DisplayObject>& icon) {
    return applies(field) && formatProvider() ? formatProvider()->formatButtonCurrency(*field, background, icon) : icon;
}

}
}
