/*
 * Shows a gift clip at the right end of a popup button and keeps it on the same frame as the
 * button.
 */
#include "ui/popups/buttons/ClassicGiftButton.h"

#include "lumo/loader/Classes.h"

namespace quarrow::inline ui {
namespace {

constexpr double GIFT_GAP = 3;
constexpr double GIFT_Y = 14;

}

ClassicGiftButton::ClassicGiftButton(std::string label, int type, std::string_view size)
    : ClassicGiftButton(std::move(label), type, size, Classes::getClip("mb.IconGift")) {}

// The clip is made before the base, which has to reserve its width plus the gap: 43 for a clip 40
// wide.
ClassicGiftButton::ClassicGiftButton(std::string label, int type, std::string_view size, const Ref<Clip>& gift)
    : ClassicMbButton(size, type, std::move(label), Mb::A_BG_AND_TEXT, gift->width() + GIFT_GAP), _gift(gift) {}

void ClassicGiftButton::construct() {
    ClassicMbButton::construct();
    // It lies over contentRoot, which must go on receiving the mouse there.
    addChild(_gift)->setTouchable(false);
}

void ClassicGiftButton::onGeometryUpdate() {
    _gift->setPosition(size() - _gift->width() - Mb::TF_H_MARGIN, GIFT_Y);
}

void ClassicGiftButton::gotoAndStop(int frame) {
    ClassicMbButton::gotoAndStop(frame);
    _gift->gotoAndStop(frame);
}

}
