#pragma once

#include "domain/session/BaseSessionModel.h"
#include "lumo/context/events/GridEvents.h"

#include <functional>

namespace quarrow::inline domain {

class GameModel;

/// The session model (bean "sessionModel"). To its base it adds the saving of results, and the texts and analytics
/// records that describe where the player is.
class SessionModel : public BaseSessionModel {
public:
    enum TooltipType { TOOLTIP_MAP_STARS = 1, TOOLTIP_SEASON_STARS, TOOLTIP_TREASURES };

    explicit SessionModel(const Ref<CacheSerizalizer>& serializer) : BaseSessionModel(serializer) {}

    void wire(Wiring& wiring) override;

    /// The sync point after a win, a loss or a retry. `hpEnd` is the lives left.
    void saveEndOfGrid(int hpEnd, bool won, LoseType loseCode = LoseType::None);
    /// The sync point at which a won step is left. With `sendOg` a new treasure is named in it.
    void endStep(bool sendOg = true);
    /// Only the first call of a run counts.
    void saveIconVideoOfferAvailable();

    /// The name of the step or spot in play.
    std::string getTitleOfMap() const;
    /// -1 stands for the current map, the play scope's step, and no grid in particular.
    std::string getSubtitleOfMap(int globalScopeIdx = -1, int localScopeIdx = -1, int gridScopeIdx = -1) const;
    /// The map defaults to the current one.
    std::string getSagaSeasonLabel(const Ref<BoMap>& map = {}) const;
    /// Empty for what is not a TooltipType.
    std::string getTooltipText(int type) const;

    PurchaseContext currentStepStruct() const override;
    PurchaseContext currentGridInfoStruct() const override;
    static PurchaseContext selectedMapStruct(const Ref<BoMap>& map);

    Ref<GameModel> gameModel() const { return _gameModel; }
    const Ref<BuiltInTypeCache<bool>>& hpNotifAvailable() const { return _hpNotifAvailable; }
    bool hasLiked() const { return false; }

    struct QuestSeason {
        int sagaId;
        int seasonId;
    };
    /// Set by the gallery while it is up, for its counter's tooltip.
    std::optional<QuestSeason> shownInGallery;

private:
    void construct() override;
    Json endOfGridRecord(bool won) const;
    int starsWon() const;
    Json bonusProgression() const;
    PurchaseContext mapStepStruct() const;
    PurchaseContext bonusStepStruct() const;

    Injected<GameModel> _gameModel;
    Ref<BuiltInTypeCache<bool>> _hpNotifAvailable;
    bool _videoIconSaved = false;
};

}
