#include "app/root/MobileGame.h"

#include "app/providers/GameMobileProvider.h"
#include "domain/economy/PriceFactory.h"
#include "domain/economy/SimplePrice.h"
#include "domain/gamedata/MobileStaticDataLoader.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/display/GpuStage.h"

namespace quarrow::inline app {

void MobileGame::construct() {
    Game::construct();
    once(GameEvent::INIT_MOBILE_LIBS, this, [] { MobileLocalNotificationManager::instance().start(); });
    // The launcher waits for this on the stage.
    on(GameEvent::ENTER_SCREEN, this, [] { GpuStage::instance().dispatch(GameEvent::ENTER_SCREEN, {}); });
}

void MobileGame::initConfig() {
    PriceFactory::instance().registerSimplePrice<PpPrice>("pp");
    PriceFactory::instance().registerSimplePrice<PpPrice>("free");
    // TODO: TutorialController is created here.
}

Ref<StaticDataLoader> MobileGame::staticDataLoader() {
    return make<MobileStaticDataLoader>();
}

BeanList MobileGame::provideBeans() {
    return GameMobileProvider().provide();
}

void MobileGame::onContextCreated() {
    // TODO: the store objects: MobileInAppPurchase, MobileBuyController, the catalogues and the promotions.
}

}
