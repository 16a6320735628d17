#pragma once

#include "domain/progress/bonus/BonusSpotModel.h"

namespace quarrow::inline domain {

class BonusBoxModel;

/// A bonus episode: fifteen spots before the background of one of the season's worlds.
class BonusPageModel : public Object {
public:
    static constexpr int MAX_SPOT_PER_PAGE = 15;
    static constexpr int MAX_STARS_PER_PAGE = 45;
    static constexpr int SMART_STEP_PER_PAGE = 16;

    /// Takes the box's next background.
    BonusPageModel(int pageIdx, const Ref<BonusBoxModel>& bbox, int requiredStars);

    /// The stars, of the box and of its season's maps together, that open a page.
    static int pageIdxToRequiredStars(int pageIdx);

    int pageIdx() const { return _pageIdx; }
    Ref<BonusBoxModel> bbox() const { return _bbox; }
    const std::vector<Ref<BonusSpotModel>>& spots() const { return _spots; }
    /// Throws for an index that the page does not have.
    const Ref<BonusSpotModel>& spotAt(int index) const { return _spots.at(static_cast<std::size_t>(index)); }
    int requiredStarsForUnlock() const { return _requiredStarsForUnlock; }
    static int totalStars() { return MAX_STARS_PER_PAGE; }

    /// A grid pack's id; empty when the season has no maps.
    const std::string& background() const { return _background; }
    std::string world() const;
    /// The page's rank among those of the box with this background, from 1.
    int worldCounter() const { return _worldCounter; }

    std::string title() const;
    std::string subtitle() const;
    /// The key of the page's progress record.
    std::string pageUniqueId() const;
    int pageUniqueIdInt() const;

    void addSpot(const Ref<BonusSpotModel>& spot);

    bool needsFriendProgressRefresh = true;

private:
    int _pageIdx;
    Weak<BonusBoxModel> _bbox;
    int _requiredStarsForUnlock;
    std::string _background;
    int _worldCounter;
    std::vector<Ref<BonusSpotModel>> _spots;
};

}
