#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace quarrow::inline domain {

class BonusBoxModel;
class BonusContentFactory;
class BonusPageModel;
class BonusPageProgressSession;
class BoSaga;
class IRProgressController;

/// The rules of bonus boxes and their pages. Every query takes an empty page, box or quest.
class BonusBoxState {
public:
    /// The steps to win in a quest's season before its box opens.
    static constexpr int STEPS_TO_OPEN_BOX = 85;

    BonusBoxState(const Weak<IRProgressController>& progress, const Weak<BonusContentFactory>& factory)
        : _progress(progress), _factory(factory) {}

    static Ref<BonusPageModel> previousPage(const Ref<BonusPageModel>& page);
    static int maxStars(const Ref<BonusBoxModel>& box);

    /// Page 0 never is; the others are until they have a record.
    bool isPageLocked(const Ref<BonusPageModel>& page) const;
    bool isComplete(const Ref<BonusPageModel>& page) const;
    int pageStarsCount(const Ref<BonusPageModel>& page) const;

    /// A box without pages never opens.
    bool isBonusBoxLocked(const Ref<BonusBoxModel>& box) const;
    int starsCount(const Ref<BonusBoxModel>& box) const;
    /// The last page that the stars of the box and of its season's maps are enough for.
    Ref<BonusPageModel> globalStarCountToPage(const Ref<BonusBoxModel>& box) const;
    /// The last of the pages in a row that have a record, or -1.
    int hollowGlobalPageIndex(const Ref<BonusBoxModel>& box) const;
    /// The first page that is not complete.
    int globalPageIndex(const Ref<BonusBoxModel>& box) const;
    /// The last page of each open box, where the player has reached it.
    std::vector<Ref<BonusPageModel>> getNewlyAvailablePages(const BonusContentFactory& factory) const;

    int starsOfSaga(const Ref<BoSaga>& saga) const;
    int spotsOfSaga(const Ref<BoSaga>& saga) const;

private:
    Ref<BonusPageProgressSession> recordOf(const BonusBoxModel& box, int pageIdx) const;
    Ref<BonusPageProgressSession> recordOf(const Ref<BonusPageModel>& page) const;

    Weak<IRProgressController> _progress;
    Weak<BonusContentFactory> _factory;
};

}
