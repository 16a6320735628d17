#include "app/providers/GameCommonProvider.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "domain/store/BuyMediator.h"
#include "lumo/sounds/MusicMediator.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {

BeanList GameCommonProvider::provide() {
    const Ref<CacheSerizalizer> cacheSerializer = getSerializer();

    BeanList beans;
    // TODO: command "generate_bcontent" BonusContentUpdateCommand
    beans.add(make<ScreenController>());
    // TODO: "progressController" ProgressController (cacheSerializer)
    // TODO: TuningController
    // TODO: "specialOffersConditionsController" SpecialOffersConditionsController
    // TODO: "gameplaySessionController" GameplaySessionController
    // TODO: "sessionModel" SessionModel (cacheSerializer)
    // TODO: "progressModel" MapListSession (cacheSerializer)
    // TODO: "bonusProgressModel" BonusBoxListSession (cacheSerializer)
    // TODO: IntroScreenMediator
    // TODO: GridBoostersScreenMediator
    // TODO: InGameScreenMediator
    // TODO: StepScreenMediator
    // TODO: LowResolutionScreenMediator
    // TODO: LeaderboardMediator
    beans.add(make<BuyMediator>());
    // TODO: MapScreenFirstLandingMediator
    beans.add(make<MusicMediator>());
    // TODO: "mapLogProcessor" MapLogProcessor
    // TODO: "bonusLogProcessor" BonusLogProcessor
    // TODO: TutorialController (its singleton)
    // TODO: CheatMediator, only when cheats are enabled

    addEditionBeans(beans, cacheSerializer);
    return beans;
}

}
