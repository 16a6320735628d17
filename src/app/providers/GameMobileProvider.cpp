/*
 * Completes the common bean list with what the mobile edition needs. The constructor and
 * getSerializer prepare global state before the first bean exists, and addEditionBeans then
 * appends commands, models, controllers and mediators. The phone layout and the operating system
 * decide which variants go in. The game model is built first of these, since its lives and its
 * second cache are also published as beans, so that all users see the same objects.
 */
#include "app/providers/GameMobileProvider.h"

#include "features/ads/AdMediator.h"

#include "app/commands/LocaleCommand.h"
#include "app/commands/MobileStartupCommand.h"
#include "app/commands/ResetCommand.h"
#include "domain/analytics/LogModel.h"
#include "domain/analytics/TamselLogController.h"
#include "domain/analytics/server/ServerEventTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/Mobile.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/player/MobileGameModel.h"
#include "domain/player/MobileHpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "features/bonus/MobilePageMediator.h"
#include "features/devtools/MobileAdminConsoleCommand.h"
#include "features/gallery/GalleryMediator.h"
#include "features/map/MapScreenMediator.h"
#include "features/notifications/LocalNotificationMediator.h"
#include "features/notifications/MobileGatingNotifHelper.h"
#include "features/notifications/ReengageMediator.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartGridScreenMediator.h"
#include "features/play/GameController.h"
#include "features/play/GridScreenMediator.h"
#include "features/rating/MobileRatingMediator.h"
#include "features/selector/MapSelectorScreenMediator.h"
#include "features/settings/FullScreenController.h"
#include "features/shop/MobileRetrieveProductsMediator.h"
#include "features/start/MobileActionsMediator.h"
#include "features/start/StartScreenMediator.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/utils/System.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {
namespace {

// Copies the numbers out of the static data at the time of the call, so the data must already be
// loaded. Game creates the context after that load, which satisfies this.
HpModel::Rules livesRules() {
    const StaticGameData& global = StaticData::instance().global();
    return {.moreInGD = global.hpMoreIn(),
            .moreInIncGD = global.hpMoreInInc(),
            .hpInitGD = global.hpInit(),
            .hpMaxGD = global.hpMax(),
            .startGameHpDecGD = global.hpStartGameDec()};
}

// Wires the lives model into the game model and decides where each of them saves. On the tablet
// layout the lives go to the platform serializer, which the game model receives next to the shared
// one; both must be given the same instance.
Ref<MobileGameModel> createGameModel(const Ref<CacheSerizalizer>& cacheSerializer) {
    if (settingsContext().isSmartLayout) {
        // The phone keeps all its caches on the one serializer.
        return make<SmartGameModel>(cacheSerializer, make<MobileHpModel>(livesRules(), cacheSerializer));
    }
    const auto platformSerializer = make<Mobile>();
    auto model = make<MobileGameModel>(cacheSerializer, platformSerializer,
                                       make<MobileHpModel>(livesRules(), platformSerializer));
    // Asks for the current screen controller at each call instead of holding one, and answers
    // false while there is none.
    model->isGridScreenShown = [] {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens && screens->isScreenOfTypeName("GridScreen");
    };
    return model;
}

}

// Runs before provide(), so the payment flag is already off when the first bean is constructed.
GameMobileProvider::GameMobileProvider() {
    settingsContext().F_MOBILE_PAYMENT = false;
}

// Has a side effect besides making the serializer: the server event types are initialised here,
// and provide() calls this before it makes any bean. A second call would return a different
// serializer, so the result is passed around instead.
Ref<CacheSerizalizer> GameMobileProvider::getSerializer() {
    ServerEventTypes::init();
    return make<MobileWsSerializer>();
}

void GameMobileProvider::addEditionBeans(BeanList& beans, const Ref<CacheSerizalizer>& cacheSerializer) {
    const Ref<MobileGameModel> gameModel = createGameModel(cacheSerializer);

    // The console and startup commands are limited to one run. The locale and reset commands below
    // stay active, because a player may change the language or reset the game repeatedly.
    beans.addCommand<MobileAdminConsoleCommand>(GameEvent::ADMIN_CONSOLE, BeanList::Runs::Once);
    beans.addCommand<MobileStartupCommand>(GameEvent::START, BeanList::Runs::Once);
    beans.addCommand<LocaleCommand>(GameEvent::REFRESH_VIEW);
    beans.addCommand<ResetCommand>(GameEvent::RESET_GAME);

    beans.add("mobileGatingNotifHelper", make<MobileGatingNotifHelper>());
    beans.add(make<FullScreenController>(false));
    const bool phone = settingsContext().isSmartLayout;
    beans.add("gameController", phone ? make<SmartGameController>() : make<GameController>());
    beans.add("gameModel", gameModel);
    // These are the model's own caches, not copies. Making new ones here would split the state
    // between the game model and whoever injects the beans.
    beans.add("hpModel", gameModel->hpCache());
    beans.add("ppModel", gameModel->ppCache());
    beans.add("logModel", make<LogModel>(cacheSerializer));
    beans.add("bonusContentFactory", make<BonusContentFactory>());
    beans.add(make<MobileStartScreenMediator>());
    beans.add(make<MobileRatingMediator>());
    beans.add(make<ReengageMediator>());
    beans.add(make<AdMediator>());
    beans.add(make<MapSelectorScreenMediator>());
    // The grid mediators put themselves into the list through addTo, so their registration is
    // found in their own classes. Exactly one of the two is present, in step with the game
    // controller chosen above.
    if (phone) {
        make<SmartGridScreenMediator>()->addTo(beans);
    } else {
        make<MobileGridScreenMediator>()->addTo(beans);
    }
    // Both branches add the same mediator, but it has a name on platforms other than iOS alone.
    // Code that looks it up by name must cope with its absence on iOS.
    if (System::isIOS()) {
        beans.add(make<MobilePageMediator>());
    } else {
        beans.add("pageMediator", make<MobilePageMediator>());
    }
    beans.add(make<MapScreenMediator>());
    beans.add(make<GalleryMediator>());
    beans.add(make<MobileRetrieveProductsMediator>());
    // The offers are read when the log controller calls back, not when the list is built, so the
    // slots reflect the game data of that moment. The previous value may be empty. The slots live
    // for the duration of the clean-up call.
    beans.add(make<TamselLogController>([](const std::optional<std::string>& previous, const std::string& running) {
        std::vector<ReengageMediator::OfferSlot> slots;
        for (const MobilePeriodicOfferData& offer : StaticData::instance().onceChanceOfferData()->generateNotifs()) {
            slots.push_back({.packId = offer.packId,
                             .startDate = offer.startDate,
                             .title = offer.title,
                             .description = offer.description});
        }
        ReengageMediator::cleanUpRepeatingNotifs(previous, running, slots);
    }));
    beans.add(make<LocalNotificationMediator>());
    // On iOS this mediator is left out entirely.
    if (!System::isIOS()) {
        beans.add(make<MobileActionsMediator>());
    }
}

}
