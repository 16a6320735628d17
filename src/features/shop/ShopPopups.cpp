/*
 * Turns the purchase queue's calls into popups and tells it which screen is in front. install()
 * puts one instance behind ShopFront and hooks the lives popup to the counter's refill. The
 * throbber and the result popups go through request(), which passes an adapter to the popup
 * factory, while saleAnswered() works the other way and searches the popups that exist already.
 * The class holds no fields, so its answers come from the managers and screens of the moment.
 */
#include "features/shop/ShopPopups.h"

#include "domain/progress/ProgressController.h"
#include "domain/store/BuyMediatorItem.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/board/GridScreen.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/intro/StepIntroScreen.h"
#include "features/map/MapScreen.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/results/SmartPurchaseAdapters.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/counters/MenuHpCounter.h"

namespace quarrow::inline features {
namespace {

// Without a factory the request is dropped and the caller hears nothing of it, so no method here
// may count on a popup having appeared.
void request(std::string_view type, const Ref<Object>& formater) {
    if (const auto& factory = TamselMessageBoxManager::instance().factory()) {
        factory->createAndDisplayMessageBox(type, formater);
    }
}

}

void ShopPopups::install() {
    const auto shop = make<ShopPopups>();
    Runtime::install<ShopFront>(shop);
    MenuHpCounter::Refill::instance().show = {
        shop,
        [](int lives, int maximum) { ClassicMoreHpMessageBox::createandDisplay(nullptr, false, lives, maximum); }};
}

// The cast cuts off a fraction of a millisecond: 1500.7 becomes 1500.
void ShopPopups::showThrobber(double timeoutMs) {
    request(TamselMessageBoxTypes::TYPE_THROBBER, make<PleaseWaitAdapter>(int(timeoutMs)));
}

void ShopPopups::hideAllThrobbers() {
    TamselMessageBoxManager::instance().hideAllThrobbers();
}

void ShopPopups::showPurchaseSuccess(const Ref<MobileBuyableItemInfo>& good, bool whileAnotherWaits) {
    const auto success = make<SmartPurchaseSuccessMBAdapter>(good);
    // Set before request(), which hands the adapter over for display.
    success->keepsTheWait = whileAnotherWaits;
    request(TamselMessageBoxTypes::TYPE_PURCHASE_SUCCESS, success);
}

// Shares the success popup's type, but has no good to show: null stands in its place, and pending
// goes in as the adapter's last argument.
void ShopPopups::showPurchaseInitiated(bool pending) {
    request(TamselMessageBoxTypes::TYPE_PURCHASE_SUCCESS,
            make<SmartPurchaseSuccessMBAdapter>(nullptr, PurchaseSuccessFormater::NO_OVERRIDE, nullptr, pending));
}

void ShopPopups::showPurchaseFailed(const Ref<MobileBuyableItemInfo>& good, NoSale why, std::uint64_t sale) {
    request(TamselMessageBoxTypes::TYPE_PURCHASE_FAILED, make<PurchaseFailure>(good, why, sale));
}

void ShopPopups::saleAnswered(std::uint64_t sale) {
    const MessageBoxManager& popups = MessageBoxManager::instance();
    // The words are gathered into a list of their own, so a hide() that changes the managers'
    // lists does not disturb the loop below.
    auto words = popups.getMessageBoxesOfType<ClassicPurchaseFailMessageBox>();
    // A failure popup may still wait in the sequencer. Left out, it could come up after its sale
    // has been answered.
    if (const auto& sequencer = popups.sequencer()) {
        std::ranges::copy(sequencer->getMessageBoxesOfType<ClassicPurchaseFailMessageBox>(), std::back_inserter(words));
    }
    for (const auto& word : words) {
        if (word->awaits(sale)) {
            word->hide();
        }
    }
}

int ShopPopups::screenContext() const {
    const Ref<ScreenController> screens = ScreenController::current();
    if (!screens) {
        return BuyMediatorItem::OTHER_CONTEXT;
    }
    if (screens->isScreenOfType<MapScreen>()) {
        return BuyMediatorItem::MAP_CONTEXT;
    }
    if (screens->isScreenOfType<MapSelectorScreen>()) {
        return BuyMediatorItem::SELECTOR_CONTEXT;
    }
    if (screens->isScreenOfType<StepIntroScreen>()) {
        return BuyMediatorItem::INTRO_CONTEXT;
    }
    // The grid stands for two contexts: with the end-of-step popup open it is a lost step,
    // otherwise a game in play.
    if (screens->isScreenOfType<GridScreen>()) {
        return MessageBoxManager::instance().hasMessageBoxOfType<ClassicEndStepLoseMessageBox>()
                   ? BuyMediatorItem::LOSE_CONTEXT
                   : BuyMediatorItem::GRID_CONTEXT;
    }
    return BuyMediatorItem::OTHER_CONTEXT;
}

// With no context, or no progress controller in it, the answer is false.
bool ShopPopups::isStartGemsAvailable() const {
    const Context* context = Runtime::find<Context>();
    const Ref<ProgressController> progress =
        context ? context->find<ProgressController>("progressController") : nullptr;
    return progress && StarterPackPurchaseHelper::isStartGemsAvailable(progress->season(), &progress->bonusbox());
}

void ShopPopups::validateNoAdsVG() {
    RemoveAdsVGHelper::validateNoAdsVG();
}

}
