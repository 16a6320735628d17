#pragma once

#include "domain/progress/IProgressCache.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline domain {

class BonusBoxListSession;
class BonusBoxModel;
class BonusPageProgressSession;

/// The star totals of one bonus box. Its pages hold no treasures.
class BonusProgressCache : public IProgressCache {
public:
    BonusProgressCache(const Ref<BonusBoxModel>& box, const Ref<BonusBoxListSession>& records,
                       const Ref<EventDispatcher>& dispatcher)
        : _box(box), _records(records), _dispatcher(dispatcher) {}

    int bonusBoxId() const;

    void init() override;
    /// Makes the page's record if need be, and sends "just_completed_all_bonus_stars" with a complete page's last star.
    void addScore(int score, int pageIndex, int spotIndex) override;
    /// Records a win with a score of 0.
    void addStars(int stars, int pageIndex, int spotIndex) { addResult(0, stars, pageIndex, spotIndex); }
    /// Records a win with its score and the stars that it earned otherwise than by its time.
    void addResult(int score, int stars, int pageIndex, int spotIndex);
    int getLevel(int pageIndex) const override;

private:
    Ref<BonusPageProgressSession> recordOf(int pageIndex) const;

    Ref<BonusBoxModel> _box;
    Weak<BonusBoxListSession> _records;
    Weak<EventDispatcher> _dispatcher;
};

}
