/*
 * Draws one gallery place in two halves: the frame, zoom button and check mark in this sprite, the
 * picture and name in a second sprite on the overlay. The halves share no parent, so position,
 * visibility, fading and removal are applied to both by hand. The frame must have its parent and
 * position before attach, and unattach takes both halves away.
 */
#include "features/gallery/TreasureFrame.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "features/gallery/ClassicTreasureGalleryMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Coordinates.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/library/Clip.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {
namespace {

constexpr Point ZOOM_BUTTON{206, -1};
constexpr Point CHECK_MARK{12, 191};
constexpr Point PIN{126, 15};
constexpr Point PICTURE{40, 17};
constexpr double PICTURE_SIZE = 175;
constexpr Angle PICTURE_TILT = Angle::fromDegrees(3.3);
constexpr double SINGLE_LINE_DROP = 8;

}

void TreasureFrame::construct() {
    addChild(createImage(_treasure.item ? "icon_tg_frame_won" : "icon_tg_frame_normal"));
    // An empty place ends here: it gets no zoom button, and its classic half stays without
    // children.
    if (!_treasure.item) {
        return;
    }
    const auto zoom = addChild(make<PictoButton>("button_tg_overview"));
    zoom->setPosition(ZOOM_BUTTON);
    zoom->on(ButtonEvent::TRIGGERED, this, &TreasureFrame::openViewer);
    addChild(createImage("icon_tg_mark"))->setPosition(CHECK_MARK);
    buildClassicPieces();
}

void TreasureFrame::buildClassicPieces() {
    const auto picture = _classicPieces->addChild(
        _treasure.item->getPictureLoader(PICTURE_SIZE, PICTURE_SIZE, settingsContext().throbberClass()));
    picture->setPosition(PICTURE);
    picture->setRotation(PICTURE_TILT);

    const auto name = _classicPieces->addChild(Classes::getClip("gallery.TreasureLabel")->child<TextField>("_label"));
    TextFieldManager::instance().setText(name, _treasure.item->label());
    // A name on one line moves down 8, while a longer one keeps the place it has in the clip.
    if (name->numLines() == 1) {
        name->moveBy(0, SINGLE_LINE_DROP);
    }
    // The picture and name are only for show, so touches are left to the zoom button in the other
    // half.
    _classicPieces->setTouchable(false);
}

void TreasureFrame::setPin(const Ref<DisplayObject>& pin) {
    removeChild(std::exchange(_pin, pin));
    addChild(pin)->setPosition(PIN);
}

void TreasureFrame::attach(double seconds, double delay) {
    // The frame's position counts in its parent, so it is converted to the overlay's space. This
    // happens once, and moving the frame later leaves the classic half behind until the next
    // attach.
    _overlay->addChild(_classicPieces)->setPosition(gpuToClassicSpace(parent(), _overlay, position()));
    // Visibility is not inherited across the two parents, so it is copied here.
    _classicPieces->setVisible(visible());
    for (const Ref<DisplayObject>& piece : fadingPieces()) {
        tween(piece).fromTo(prop::alpha, 0, 1).over(seconds).delay(delay);
    }
}

void TreasureFrame::unattach() {
    removeFromParent();
    _classicPieces->removeFromParent();
}

void TreasureFrame::fadeOut(double seconds) {
    for (const Ref<DisplayObject>& piece : fadingPieces()) {
        // Both halves stay in place at alpha 0 until unattach removes them.
        tween(piece).to(prop::alpha, 0).over(seconds);
    }
}

Sprite::Children TreasureFrame::fadingPieces() {
    return {this, _classicPieces};
}

void TreasureFrame::openViewer() {
    if (!MessageBoxManager::instance().hasMessageBoxOfType<ClassicTreasureGalleryMessageBox>()) {
        make<ClassicTreasureGalleryMessageBox>(_treasure.item, _treasure.treasureLabel, _treasure.stepLabel)->display();
    }
}

}
