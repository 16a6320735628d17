#pragma once

#include "features/gridflow/ShieldedSprite.h"
#include "features/social/ClassicLeaderBoard.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline features {

/// Slides the leaderboard in from the right.
class LeaderboardContainer final : public ShieldedSprite {
public:
    LeaderboardContainer(const Callback<>& onComplete, const ShieldFunction& shield)
        : ShieldedSprite(onComplete, shield) {}

    const Ref<ClassicLeaderBoard>& lb() const { return _leaderboard; }
    /// Adds the leaderboard; without this the panel slides in empty.
    void init() { addChild(_leaderboard); }
    void trigger();
    /// Asks for the rank animation in 800 ms, if the panel lasts that long.
    void requestRankingSoon(const Weak<EventDispatcher>& dispatcher);
    void dispose() override;

private:
    void construct() override;

    Ref<ClassicLeaderBoard> _leaderboard = make<ClassicLeaderBoard>(true, true);
    Ref<Timeline> _slide = make<Timeline>();
};

}
