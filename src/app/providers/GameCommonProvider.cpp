/*
 * Builds the list of beans that the injection context is made from. The serializer comes from the
 * edition first, because several common beans take it in their constructors and must share that
 * one object. The common beans follow, some under a name for lookup, and the edition then appends
 * to the same list through its hook. Nothing is started here: the list is handed back, and the
 * game passes it on to the context.
 */
#include "app/providers/GameCommonProvider.h"

#include "domain/analytics/BonusLogProcessor.h"
#include "domain/analytics/MapLogProcessor.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentUpdateCommand.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediator.h"
#include "domain/tuning/TuningController.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/boosters/GridBoostersScreenMediator.h"
#include "features/devtools/CheatMediator.h"
#include "features/intro/IntroScreenMediator.h"
#include "features/intro/StepScreenMediator.h"
#include "features/map/MapScreenFirstLandingMediator.h"
#include "features/offers/SpecialOffersConditionsController.h"
#include "features/offers/StarterPackController.h"
#include "features/phone/SmartProgressController.h"
#include "features/settings/LowResolutionScreenMediator.h"
#include "features/social/LeaderboardMediator.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/sounds/MusicMediator.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {

// Static data has to be loaded and the tutorial gate installed before this call, as the beans are
// built on the spot. Calling it twice would give a second, separate set of models.
BeanList GameCommonProvider::provide() {
    const Ref<CacheSerizalizer> cacheSerializer = getSerializer();

    BeanList beans;
    beans.addCommand<BonusContentUpdateCommand>(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    const auto screens = make<ScreenController>();
    beans.add(screens);
    // Both layouts register under the same name, so code that asks for it need not know which
    // class it gets.
    beans.add("progressController", settingsContext().isSmartLayout ? make<SmartProgressController>(cacheSerializer)
                                                                    : make<ProgressController>(cacheSerializer));
    beans.add(make<TuningController>());
    beans.add("specialOffersConditionsController", make<SpecialOffersConditionsController>());
    beans.add("gameplaySessionController", make<GameplaySessionController>());
    const auto sessionModel = make<SessionModel>(cacheSerializer);
    beans.add("sessionModel", sessionModel);
    beans.add(make<StarterPackController>());
    beans.add("progressModel", make<MapListSession>(cacheSerializer));
    beans.add("bonusProgressModel", make<BonusBoxListSession>(cacheSerializer));
    beans.add(make<IntroScreenMediator>());
    beans.add(make<GridBoostersScreenMediator>());
    beans.add(make<StepScreenMediator>());
    beans.add(make<LowResolutionScreenMediator>());
    beans.add(make<LeaderboardMediator>());
    beans.add(make<BuyMediator>());
    beans.add(make<MapScreenFirstLandingMediator>());
    beans.add(make<MusicMediator>());
    beans.add("mapLogProcessor", make<MapLogProcessor>());
    beans.add("bonusLogProcessor", make<BonusLogProcessor>());
    // The gate is not made here. MobileGame::initConfig installs it, long before the context asks
    // for its beans.
    beans.add(&TutorialGate::instance());
    // Read once, while the list is built: switching cheats on later adds no mediator.
    if (TamselConfig::instance().isCheatEnabled()) {
        beans.add(make<CheatMediator>());
    }

    addEditionBeans(beans, cacheSerializer);
    return beans;
}

}
