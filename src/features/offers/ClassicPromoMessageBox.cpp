/*
 * Builds the popup for a running gem sale and leads from it to the bank. The formater supplies the
 * sale's title, text and picture, with the captions laid over the picture. The popup's Ok button
 * runs onOpenBank(), which hides the popup and, when no bank is showing, asks for the gem shop
 * over the injected dispatcher. That dispatcher comes from wire(), so wiring has to come before a
 * press.
 */
#include "features/offers/ClassicPromoMessageBox.h"

#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/store/IBuyableModule.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

namespace quarrow::inline features {

PromoEventFormater::PromoEventFormater(const PromoDisplayData& data, const Callback<>& onClose)
    : PictoLoaderFormater(
          Picto{.path = "mobile_promo/" + data.picturePath, .width = PICTURE_WIDTH, .height = PICTURE_HEIGHT},
          PopupContent{.closeOnButtonTrigger = false}),
      _data(data) {
    closeButtonCallback = onClose;
}

std::string PromoEventFormater::discountText() {
    const BuyableList packs = sortOffersPerPrice();
    if (packs.empty()) {
        return "";
    }
    // The last pack in the price order supplies the figure: a mobilePromoDisplay of 40 reads "Up
    // to 40% off".
    return Z_("Up to %1% off", static_cast<int>(packs.back()->mobilePromoDisplay));
}

Ref<DisplayObject> PromoEventFormater::picture() {
    // The composed sprite is kept, so a second call returns the same object instead of stacking
    // another picture and overlay.
    if (_holder) {
        return _holder;
    }
    _holder = make<Sprite>();
    _holder->addChild(PictoLoaderFormater::picture());
    if (const Ref<Clip> overlay = Classes::getClip("PromoText")) {
        for (const auto& [name, text] : {std::pair{"_top", _("Time limited offer!")}, {"_down", discountText()}}) {
            if (const auto field = overlay->findChild<TextField>(name)) {
                TextFieldManager::instance().setText(field, text);
            }
        }
        // Added after the picture, so the captions lie on top. Without the PromoText clip the
        // holder carries the picture alone.
        _holder->addChild(overlay);
    }
    return _holder;
}

ClassicPromoMessageBox::ClassicPromoMessageBox(const PromoDisplayData& data, double /*endDate*/,
                                               const Ref<GameModel>& gameModel)
    : _gameModel(gameModel) {
    _priority = MessageBoxSequencer::MP_PROMO_LANDING;
    _formater = make<PromoEventFormater>(data, Callback<>{});
    addButton(_("Ok"), {this, &ClassicPromoMessageBox::onOpenBank},
              ButtonParams{.size = Mb::S_SMALL, .type = Mb::T_MINI_GREEN});
}

void ClassicPromoMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

Ref<Sprite> ClassicPromoMessageBox::instanciateButton(const std::string& caption, const ButtonParams& params,
                                                      int index) {
    // Works on a copy because params is const; whatever size and type were asked for, the button
    // comes out small and green.
    ButtonParams tablet = params;
    tablet.size = Mb::S_SMALL;
    tablet.type = Mb::T_MINI_GREEN;
    return ClassicInfoMessageBox::instanciateButton(caption, tablet, index);
}

void ClassicPromoMessageBox::onOpenBank() {
    // Read before hide(), so that nothing set off by the closing can change the answer. With a
    // bank already up, Ok only closes this popup.
    const bool bankIsUp = MessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>();
    hide();
    if (!bankIsUp) {
        // The context is shared static state, so it is set before the event that asks for the
        // shop.
        ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_MAP;
        _dispatcher->bubble(GameEvent::DISPLAY_PP_SHOP, {.isGridMode = false, .curPp = _gameModel->ppCache()->pp()});
    }
}

}
