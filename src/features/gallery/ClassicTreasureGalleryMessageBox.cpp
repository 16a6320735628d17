/*
 * Shows one treasure with its map, step, name and description. Nothing is built until the backdrop
 * is up: onOpaqueBgDisplayed then takes text fields out of library clips, fills them, adds the
 * picture and fades it all in. Back calls hide(), and onHiding runs the fades in the opposite
 * order, contents first and the backdrop after them.
 */
#include "features/gallery/ClassicTreasureGalleryMessageBox.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/loader/Classes.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline features {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double FADE_SECONDS = 0.1;
// Twice FADE_SECONDS, so the backdrop starts to go 0.1 s after the contents have faded out.
constexpr double BACKDROP_DELAY = 0.2;

constexpr Point BACK_BUTTON{9, 12};
/// The banner is designed for a button of this width.
constexpr double DESIGNED_BUTTON_WIDTH = 150;
constexpr Rect PICTURE{312, 168, 400, 400};
constexpr double NAME_Y = 613;
constexpr double NAME_TO_DESCRIPTION = 30;

}

ClassicTreasureGalleryMessageBox::ClassicTreasureGalleryMessageBox(const Ref<BaseItemInfo>& itemInfo,
                                                                   std::string mapName, std::string stepName)
    : _itemInfo(itemInfo), _mapName(std::move(mapName)), _stepName(std::move(stepName)) {
    _customBgAlpha = BACKDROP_ALPHA;
}

void ClassicTreasureGalleryMessageBox::dispose() {
    // Undoes the killMouseEventsOf made when the pieces were added.
    restoreMouseEventsOf(_pieces);
    ClassicEmptyMessageBox::dispose();
}

void ClassicTreasureGalleryMessageBox::onOpaqueBgDisplayed() {
    addChild(killMouseEventsOf(_pieces));
    _backButton = addChild(make<ClassicMbButton>(Mb::S_SMALLEST, Mb::T_ORANGE, _("Back")));
    _backButton->setPosition(BACK_BUTTON);
    _buttonsHelper->registerButton(_backButton, {this, [this] { hide(); }});

    const Ref<Clip> banner = Classes::getClip("endstep.txt.TopBanner");
    for (const auto& line : {addText(*banner, "_title", _mapName), addText(*banner, "_subtitle", _stepName)}) {
        line->moveBy(_backButton->width() - DESIGNED_BUTTON_WIDTH, 0);
    }
    addPicture();
    addDescription();

    tween(_pieces).from(prop::alpha, 0).over(FADE_SECONDS);
    // The button appears in the second tenth of a second, after the pieces. onIntroComplete is
    // called without waiting for either fade.
    tween(_backButton).from(prop::alpha, 0).over(FADE_SECONDS).delay(FADE_SECONDS);
    onIntroComplete();
}

Ref<TextField> ClassicTreasureGalleryMessageBox::addText(const Clip& symbol, std::string_view field,
                                                         const std::string& text) {
    // The clip's own field is used, so it brings its format and position with it. The text has to
    // be set before fitText, which works on what the field holds.
    auto line = _pieces->addChild(symbol.child<TextField>(field));
    line->setText(text);
    TextFieldManager::instance().fitText(line);
    return line;
}

void ClassicTreasureGalleryMessageBox::addPicture() {
    if (settingsContext().isCanvasLayout()) {
        // Added before the picture so that the effects lie behind it, centred on the same point,
        // (512, 368).
        for (const char* effect : {"endstep.fx.TreasureFx", "endstep.fx.TreasureSparkFx"}) {
            _pieces->addChild(Classes::getClip(effect))->setPosition(PICTURE.center());
        }
    }
    const char* variant = TamselConfig::instance().isCanvas() ? "_large" : "";
    _pieces
        ->addChild(
            _itemInfo->getPictureLoader(PICTURE.width, PICTURE.height, settingsContext().throbberClass(), {}, variant))
        ->setPosition(PICTURE.topLeft());
}

void ClassicTreasureGalleryMessageBox::addDescription() {
    const Ref<Clip> texts = Classes::getClip("gallery.TreasureDescription");
    const auto name = addText(*texts, "_title", _itemInfo->label());
    // The name is centred by its filled-in width, so its text must be set first. The description
    // then shares its left edge and starts 30 below its foot: a name that ends at 640 puts it at
    // 670.
    name->setPosition((initialWidth() - name->width()) / 2, NAME_Y);
    addText(*texts, "_description", _itemInfo->description())
        ->setPosition(name->x(), name->bounds().bottom() + NAME_TO_DESCRIPTION);
}

void ClassicTreasureGalleryMessageBox::onHiding() {
    // The button is not a child of _pieces, so it needs a fade of its own.
    for (const Ref<Sprite>& piece : {_pieces, _backButton}) {
        tween(piece).to(prop::alpha, 0).over(FADE_SECONDS);
    }
    delayedCall(BACKDROP_DELAY, {this, [this] { ClassicEmptyMessageBox::onHiding(); }});
}

}
