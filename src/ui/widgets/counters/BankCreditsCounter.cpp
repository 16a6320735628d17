/*
 * Lays out a balance text with an icon behind it, and does so again on each setValue because the
 * text's width changes.
 */
#include "ui/widgets/counters/BankCreditsCounter.h"

#include "lumo/i18n/Translate.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline ui {
namespace {

constexpr double ICON_GAP = 5;

// Returns the icon so that it can be placed inside the base class initializer, before
// FixedSizeContainer receives it.
const Ref<DisplayObject>& placedAfter(const TextField& text, const Ref<DisplayObject>& icon) {
    icon->setPosition(text.x() + text.textWidth(), 0);
    return icon;
}

}

BankCreditsCounter::BankCreditsCounter(const Ref<TextField>& tf, const Ref<DisplayObject>& icon,
                                       bool applyGenericTextFormat)
    : FixedSizeContainer(placedAfter(*tf, icon), tf), _tf(tf), _icon(icon) {
    _tf->setAutoSize(AutoSize::Right);
    if (applyGenericTextFormat) {
        MobileContentFormater::formatDescription(_tf);
    }
    setValue(0);
}

void BankCreditsCounter::setValue(int value, int kept) {
    _tf->setText(kept > 0 ? Z_("Current credit %1 (+%2 kept)", value, kept) : Z_("Current credit %1", value));
    // Centres the text on the icon: heights of 30 and 18 put it 6 below the icon's top.
    _tf->setPosition(0, _icon->y() + (_icon->height() - _tf->textHeight()) / 2);
    _icon->setX(_tf->textWidth() + ICON_GAP);
}

}
