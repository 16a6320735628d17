/*
 * Wires the store together: the purchase queue with its two ledgers, then the catalogue, then the
 * promotions, and last a delayed request for purchases. The queue and the catalogue share one
 * virtual-goods module, which is filled only after both have been given it.
 */
#include "domain/store/StoreSetUp.h"

#include "domain/gamedata/EmbeddedDataLoaders.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/store/CreditedOrders.h"
#include "domain/store/EmbeddedTables.h"
#include "domain/store/InAppData.h"
#include "domain/store/MobileBuyController.h"
#include "domain/store/MobileBuyableMobule.h"
#include "domain/store/OwedSales.h"
#include "domain/store/PromoDataModel.h"
#include "lumo/utils/System.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Strings.h"

namespace quarrow::inline domain {
namespace {

template <class Loader>
Ref<Loader> launched(std::string_view text) {
    // The callers read data() straight after this, so a loader used here has to be finished when
    // launch() returns.
    auto loader = make<Loader>(std::string(text));
    loader->launch();
    return loader;
}

}

void StoreSetUp::install(const Ref<IInAppPurchase>& backend, const Ref<EventDispatcher>& dispatcher) {
    const auto virtualGoods = make<CanvasBuyableModule>();
    const auto controller = make<MobileBuyController>(backend, virtualGoods);
    // Both ledgers are attached before BuyController learns of the controller, so no purchase made
    // through it can miss them.
    controller->keepCreditedOrdersIn(make<CreditedOrders>(TamselDataStore::instance().serializer()));
    controller->keepOwedSalesIn(make<OwedSales>(TamselDataStore::instance().serializer()));
    BuyController::init(controller);
    BuyController::statics().dispatcher = dispatcher;

    // Android lists the removal of the ads in every restore, for ever.
    if (TamselDataStore::instance().boughtVGNoAds() && System::isAndroid()) {
        // Has to come before the catalogue is initialized from InAppData::data(), or the product
        // would still be in what it reads.
        InAppData::removeProduct(MobileBuyableMobule::FIELD_ANDROID, InAppData::NO_ADS_ID);
    }
    const auto catalogue = make<MobileBuyableMobule>(virtualGoods);
    catalogue->initialize(InAppData::data());
    virtualGoods->initialize(launched<MobileVgDataLoader>(virtualGoodsJson())->data());
    StaticData::instance().setBuyableModule(catalogue);

    // Follows setBuyableModule() because reading the calendar looks its offers up in that
    // catalogue.
    loadPromotions();
    MainLoop::instance().after(RestoreDelay, {catalogue, &MobileBuyableMobule::getPurchasesFromStore});
}

void StoreSetUp::loadPromotions() {
    PromoDataModel& model = *StaticData::instance().promoData();
    // Filling appends, so a second call without this test would list the promotions twice.
    if (model.promotions().empty()) {
        // The file's last line break would read as one more sale.
        const auto calendar = launched<MobilePromoDataLoader>(trimmed(promotionsCsv()));
        model.initFromCSV(json::text(calendar->data()).value_or(""));
    }
}

}
