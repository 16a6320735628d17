/*
 * Combines a popup button with a price group at its right end, or leaves the group out for a
 * store's price. The group is made before the base class is set up, because its width is the room
 * that the base has to keep free. Later layouts then place the label and the group by the button's
 * current size.
 */
#include "ui/popups/buttons/SmartCurrencyButton.h"

#include "lumo/i18n/TextFieldManager.h"
#include "ui/popups/buttons/ClassicMbButtonFrames.h"
#include "ui/popups/buttons/CurrencyGroupContainer.h"

namespace quarrow::inline ui {
namespace {

constexpr std::string_view GEM_PRICE_SIZE = "570";
constexpr std::string_view STORE_PRICE_SIZE = "225";
constexpr double ICON_X = 30;
constexpr double ICON_GAP = 10;

}

SmartCurrencyButton::SmartCurrencyButton(std::string label, const std::string& priceValue, Mb::AutoAdjust adjust,
                                         bool isStoreCurrency)
    : SmartCurrencyButton(std::move(label), adjust,
                          isStoreCurrency ? nullptr : make<CurrencyGroupContainer>(nullptr, priceValue)) {}

// The base is initialised before _group, so its arguments read the parameter. Whether there is a
// group decides the size, the colour type and the room kept free.
SmartCurrencyButton::SmartCurrencyButton(std::string label, Mb::AutoAdjust adjust,
                                         const Ref<CurrencyGroupContainer>& group)
    : ClassicMbButton(group ? GEM_PRICE_SIZE : STORE_PRICE_SIZE, group ? Mb::T_BLUE : Mb::T_MINI_BLUE, std::move(label),
                      adjust, group ? group->refWidth() : 0),
      _group(group) {}

void SmartCurrencyButton::construct() {
    ClassicMbButton::construct();
    if (_group) {
        contentRoot()->addChild(_group->content());
    }
}

// Changing the up frame's label is enough: ClassicMbButtonFrames::setLabel() runs its geometry
// callback before it updates the other two frames from that one.
void SmartCurrencyButton::onGeometryUpdate() {
    const Ref<TextField>& label = frames().frameUp()->tf();
    label->setY((height() - label->textHeight()) / 2);
    if (_group) {
        Clip& price = *_group->content();
        price.setPosition(size() - Mb::TF_H_MARGIN - _group->refWidth(), (height() - price.height()) / 2);
    }
}

// Call it once the label is set, as a new layout sets the label's width afresh. A picture 40 wide
// moves the label by 50 and narrows it by 60, so its right end also draws in by 10.
void SmartCurrencyButton::addIcon(const Ref<DisplayObject>& picture) {
    contentRoot()->addChild(picture)->setPosition(ICON_X, (height() - picture->height()) / 2);
    for (const auto& frame : frames().all()) {
        const Ref<TextField>& label = frame->tf();
        label->moveBy(picture->width() + ICON_GAP, 0);
        label->setWidth(label->width() - picture->width() - 2 * ICON_GAP);
        TextFieldManager::instance().fitText(label);
    }
}

}
