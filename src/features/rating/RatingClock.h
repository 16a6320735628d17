#pragma once

#include "lumo/context/SOManager.h"

namespace quarrow::inline features {

/// Decides how soon the recommend prompt may come back, in the local store "ratingClock".
class RatingClock final : public Object {
public:
    enum State { ENDED = 0, IDLE = 1, RESTRICT = 2, EXTENDED = 3 };

    static constexpr double HOURS_INTERVAL = 24;
    static constexpr double HOURS_MILLI = 3'600'000;
    /// The wait after "No thanks", the longest that the prompts set.
    static constexpr double NO_THANKS_HOURS = 60;
    static constexpr double LONGEST_WAIT_HOURS = NO_THANKS_HOURS;

    /// A new record is due a day from now.
    RatingClock();

    /// Due that many hours from now.
    void reset(double hours = HOURS_INTERVAL);
    State state() const;
    /// The prompts end for good.
    void ratingNoMore();

private:
    Json& record() const { return _record.data(); }

    StoredRecord _record;
};

}
