#include "features/offers/StarterGemOfferPurchaseHelper.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "features/offers/PurchaseResultPopups.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline features {
namespace {

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}

StarterGemOfferPurchaseHelper::StarterGemOfferPurchaseHelper(const Ref<EventDispatcher>& dispatcher,
                                                             const Ref<SessionModel>& sessionModel)
    : StarterPackPurchaseHelper(dispatcher, sessionModel, CONTEXT_BANK) {}

void StarterGemOfferPurchaseHelper::construct() {
    StarterPackPurchaseHelper::construct();
    _itemInfo = BuyMediator::itemOffer().item;
    currentStarterItem() = _itemInfo;
    _packInfo = StarterPackRegular25();
    if (!_packInfo) {
        return;
    }
    if (!_packInfo->buyableProduct()->infoReceived()) {
        StaticData::instance().buyableModule()->getProductsFromStore();
    }
    _packInfo->buyableProduct()->on(BuyableProduct::BUY_SUCCESSFUL, this, &StarterGemOfferPurchaseHelper::onBought);
}

void StarterGemOfferPurchaseHelper::refreshPack() {
    for (const Ref<BoPack>& pack : StaticData::instance().packs().packs()) {
        const std::string name = toLowerCase(pack->packName());
        if (contains(name, "starter") && contains(name, "gem")) {
            _pack = pack;
            return;
        }
    }
}

void StarterGemOfferPurchaseHelper::triggerPurchase() {
    if (_pack && _packInfo) {
        sendPurchase(_packInfo);
    }
}

void StarterGemOfferPurchaseHelper::onBought() {
    _packInfo->buyableProduct()->off(BuyableProduct::BUY_SUCCESSFUL, this);
    if (std::exchange(_buyResolved, true)) {
        return;
    }
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this,
                                     &StarterGemOfferPurchaseHelper::onResultShown);
    deliverItem();
    BuyMediator::itemOffer().item.reset();
}

void StarterGemOfferPurchaseHelper::deliverItem() {
    if (!_itemInfo) {
        return;
    }
    const BuyableProduct& product = *_itemInfo->buyableProduct();
    switch (_itemInfo->type()) {
    case VirtualGoodTypes::HK:
        _dispatcher->bubble(GameEvent::HK_BOUGHT, {.hpGain = product.displayAmountInt(), .fromRetry = false});
        break;
    case VirtualGoodTypes::CONTINUE:
        _dispatcher->bubble(GameEvent::CONTINUE_EVENT,
                            StaticData::instance().itemInfos().getItemById(product.baseItemId()).as<BoContinue>());
        break;
    case VirtualGoodTypes::INVENTORY_ITEM: {
        const Ref<BaseItemInfo> booster = StaticData::instance().itemInfos().getItemById(product.baseItemId());
        _dispatcher->bubble(
            GameEvent::BOOSTER_INVENTORY_REWARD,
            {.vgType = VirtualGoodTypes::INVENTORY_ITEM, .type = booster->id(), .quantity = booster->amount()});
        break;
    }
    default:
        break;
    }
}

void StarterGemOfferPurchaseHelper::onResultShown(const MessageBoxManagerEvent& event) {
    if (!event.msgbox || !PurchaseResultPopups::isAnyResult(*event.msgbox)) {
        return;
    }
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.off(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this);
    for (const Ref<IMessageBox>& popup : popups.messageBoxes()) {
        if (popup != event.msgbox && !popup->hidden() && !popup->hiding()) {
            popup->setVisible(false);
            popup->hide();
        }
    }
}

void StarterGemOfferPurchaseHelper::dispose() {
    if (_packInfo) {
        _packInfo->buyableProduct()->off(BuyableProduct::BUY_SUCCESSFUL, this);
    }
    StarterPackPurchaseHelper::dispose();
}

}
