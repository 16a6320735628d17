#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline features {

/// The three stars of a phone grid, which its mistakes take away: the first a whole star, each further one half.
class SmartGridStarsModel final : public EventDispatcher {
public:
    static constexpr EventType<> CHANGE{"change"};

    int hits() const { return _hits; }
    /// Recomputes the stars and sends "change", every time.
    void setHits(int hits);
    int stars() const { return _stars; }
    /// The opacity of the highest star still held: 0.5 after two or four mistakes.
    double lastStarAlpha() const { return _hits == 2 || _hits == 4 ? 0.5 : 1; }
    void reset() { setHits(0); }

private:
    int _hits = 0;
    int _stars = 3;
};

}
