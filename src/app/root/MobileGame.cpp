/*
 * Fills in the steps that the base game leaves to its edition. Prices and the tutorial are
 * registered before the game data is loaded, the beans are provided once data and assets are
 * there, and the shop and store are set up after the context has started. The order of these calls
 * is fixed by the base class.
 */
#include "app/root/MobileGame.h"

#include "app/providers/GameMobileProvider.h"
#include "domain/economy/PriceFactory.h"
#include "domain/economy/SimplePrice.h"
#include "domain/gamedata/MobileStaticDataLoader.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/store/MobileInAppPurchase.h"
#include "domain/store/StoreSetUp.h"
#include "features/devtools/FakeInAppPurchase.h"
#include "features/phone/tutorial/SmartTypeConverter.h"
#include "features/shop/ShopPopups.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/lessons/TutorialData.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"

namespace quarrow::inline app {
namespace {

// Puts the promotions handler ahead of LocaleCommand, which answers the same REFRESH_VIEW event.
constexpr int BEFORE_COMMANDS = 1;

Ref<IInAppPurchase> createStoreBackend() {
    // The fake store needs both a mobile configuration and its switch. With another configuration
    // class the cast gives null and the real store is used.
    if (const auto* mobile = dynamic_cast<const MobileConfig*>(&TamselConfig::instance());
        mobile && mobile->fakeBuyController()) {
        return make<FakeInAppPurchase>(&ClassicStage::instance());
    }
    const auto backend = make<MobileInAppPurchase>();
    // Initialised with its key before StoreSetUp receives it.
    backend->init(LaunchOptions::current().services.storeKey);
    return backend;
}

}

void MobileGame::construct() {
    Game::construct();
    // Registered for one delivery, so a repeated event does not start the notifications again.
    once(GameEvent::INIT_MOBILE_LIBS, this, [] { MobileLocalNotificationManager::instance().start(); });
    // The launcher waits for this on the stage.
    on(GameEvent::ENTER_SCREEN, this, [] { GpuStage::instance().dispatch(GameEvent::ENTER_SCREEN, {}); });
}

void MobileGame::initConfig() {
    PriceFactory::instance().registerSimplePrice<PpPrice>("pp");
    // Both names are served by the same price class.
    PriceFactory::instance().registerSimplePrice<PpPrice>("free");
    TutorialData::install();
    // The controller is installed as the gate, which GameCommonProvider later adds to the beans.
    // It must also exist before the phone's type converter is set on it.
    Runtime::emplace<TutorialGate, TutorialController>();
    if (settingsContext().isSmartLayout) {
        TutorialController::instance().setTypeConverter(make<SmartTypeConverter>());
    }
}

Ref<StaticDataLoader> MobileGame::staticDataLoader() {
    return make<MobileStaticDataLoader>();
}

BeanList MobileGame::provideBeans() {
    // The provider is a temporary that ends with this statement, so no bean may keep a reference
    // to it.
    return GameMobileProvider().provide();
}

void MobileGame::onContextCreated() {
    ShopPopups::install();
    StoreSetUp::install(createStoreBackend(), this);
    // A change of language empties the promotions. They are back before the screens are rebuilt.
    on(GameEvent::REFRESH_VIEW, this, [] { StoreSetUp::loadPromotions(); }, {.priority = BEFORE_COMMANDS});
}

}
