#pragma once

#include "features/map/MapMenuMediator.h"

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline domain {
class BonusContentFactory;
class BoSeason;
}

namespace quarrow::inline features {

class SpecialOffersConditionsController;

/// Greets each arrival on the map with the popups that are due, starts its animations once they have gone, and starts
/// the step whose pin is tapped.
class MapScreenMediator final : public MapMenuMediator {
public:
    MapScreenMediator();
    ~MapScreenMediator() override;

    void wire(Wiring& wiring) override;

private:
    void viewContentAdded(const Ref<MapScreen>& screen);
    void viewContentRemoved(const Ref<MapScreen>& screen);

    void moveToNewStep();
    /// Whether the season's bonus box has just opened, and has been announced.
    bool checkBonusUnlocked();
    void checkBonusPageUnlocked();
    void checkGemsIntroduction();
    void onPpShopRemoved();
    int checkLegendary() const;
    void checkBoostersUnlocked();
    void checkAllStars();
    void checkOffers();

    void onNoMbTest();
    void onNoMoreMapMb();
    void onGameShow();
    void leavingScreen();
    void launchAnims();
    bool isMapShowing() const;
    Ref<BoSeason> currentSeason() const;
    int seasonStars() const;

    void pinSelectStep(int stepIndex);

    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<SpecialOffersConditionsController> _specialOffers;
    Ref<OneShotTimer> _mapNoMoreMbTestTimer;
    Ref<OneShotTimer> _mapDisplayInitTimer;
    bool _pendingMapAnims = false;
    bool _justCompletedAllStars = false;
    bool _isFirstDisplay = true;
    /// A tap has started a step.
    bool _inProgress = false;
};

}
