#include "features/offers/StarterGemOfferPurchaseHelper.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/session/SessionModel.h"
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
        sendPurchase(_packInfo, itemRewards());
    }
}

// Lives and boosters are written with the sale, so that they come with the gems whenever its order arrives. The lives
// are those missing at the tap, which the row names. A continue is of the grid in play, and is handed over when the
// purchase succeeds in this run.
std::vector<MobileReward> StarterGemOfferPurchaseHelper::itemRewards() const {
    if (!_itemInfo) {
        return {};
    }
    const BuyableProduct& product = *_itemInfo->buyableProduct();
    switch (_itemInfo->type()) {
    case VirtualGoodTypes::HK:
        return {{MobileReward::TYPE_HP, _sessionModel->gameModel()->hpCache()->missingHp()}};
    case VirtualGoodTypes::INVENTORY_ITEM: {
        const Ref<BaseItemInfo> booster = StaticData::instance().itemInfos().getItemById(product.baseItemId());
        return booster ? std::vector<MobileReward>(static_cast<std::size_t>(std::max(0, booster->amount())),
                                                   {MobileReward::TYPE_ITEM, booster->id()})
                       : std::vector<MobileReward>{};
    }
    default:
        return {};
    }
}

void StarterGemOfferPurchaseHelper::onBought() {
    _packInfo->buyableProduct()->off(BuyableProduct::BUY_SUCCESSFUL, this);
    if (std::exchange(_buyResolved, true)) {
        return;
    }
    // The bank may drop its row, and with it this helper, as soon as the gems cover the good's price, which comes
    // before the result shows: until then the helper keeps itself, so that the result closes what it answers.
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, this,
                                     &StarterGemOfferPurchaseHelper::onResultShown, {.retain = true});
    deliverItem();
    BuyMediator::itemOffer().item.reset();
}

void StarterGemOfferPurchaseHelper::deliverItem() {
    if (_itemInfo && _itemInfo->type() == VirtualGoodTypes::CONTINUE) {
        const int id = _itemInfo->buyableProduct()->baseItemId();
        _dispatcher->bubble(GameEvent::CONTINUE_EVENT,
                            StaticData::instance().itemInfos().getItemById(id).as<BoContinue>());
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
