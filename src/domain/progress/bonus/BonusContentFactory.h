#pragma once

#include "domain/progress/bonus/BonusBoxModel.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

class BonusBoxListSession;
class IRProgressController;

/// Generates and keeps the bonus boxes (bean "bonusContentFactory"). A pass only ever adds pages.
class BonusContentFactory : public Object {
public:
    using Boxes = std::vector<Ref<BonusBoxModel>>;

    void wire(Wiring& wiring) override;

    /// The main quest's first, each quest's in season order.
    const Boxes& allBonusBoxes() const { return _boxes; }
    Boxes allUnlockedBonusBoxes() const;
    Boxes getBonusBoxBySaga(const Ref<BoSaga>& saga) const;
    Ref<BonusBoxModel> getBonusBoxBySagaAndSeason(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;

    /// Extends every box to the pages that it is allowed, but no further than ten beyond those the player has opened.
    void generateContent();

    // The steps of a pass. Each adds what it makes to its owner.
    Ref<BonusBoxModel> createBonusBox(const Ref<BoSaga>& saga, const Ref<BoSeason>& season, int allowedPages);
    virtual Ref<BonusPageModel> createPage(const Ref<BonusBoxModel>& box);
    virtual Ref<BonusSpotModel> createSpot(const Ref<BonusPageModel>& page);

private:
    void start();
    void onGameDataLoaded();
    void setupBonusBox(const Ref<BoSaga>& saga, const Ref<BoSeason>& season);
    int pagesToGenerate(int sagaId, int seasonId, int allowedPages) const;

    Injected<IRProgressController> _progressController;
    Injected<BonusBoxListSession> _bonusProgressModel;
    Boxes _boxes;
};

using IBonusContentFactory = BonusContentFactory;
using IRBonusContentFactory = const BonusContentFactory;

}
