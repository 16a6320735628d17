/*
 * Holds the leaderboard off to the right and slides it in with a small overshoot. construct() sets
 * the waiting position, init() adds the board, and trigger() plays the slide, whose last step
 * calls complete(). The rank request runs on its own timer.
 */
#include "features/gridflow/panels/LeaderboardContainer.h"

#include "features/social/ClassicLeaderBoard.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

constexpr Point LEADERBOARD_POSITION{617, 230};
constexpr double WAITING_X = 465;
constexpr double BOUNCE = -10;
constexpr double RANKING_DELAY_MS = 800;

}

void LeaderboardContainer::construct() {
    ShieldedSprite::construct();
    _leaderboard->setPosition(LEADERBOARD_POSITION);
    setX(WAITING_X);
}

void LeaderboardContainer::trigger() {
    _slide->append(tween(this).to(prop::x, 0).over(0.3), 0.4)
        .append(tween(this).to(prop::x, BOUNCE).over(0.1).ease(Ease::CubicInOut))
        .append(tween(this).to(prop::x, 0).over(0.1).ease(Ease::CubicInOut), 0.1)
        .call({this, &LeaderboardContainer::complete});
}

void LeaderboardContainer::requestRankingSoon(const Weak<EventDispatcher>& dispatcher) {
    // dispose() cannot stop this timer, as it is not kept, so the callback checks that panel and
    // dispatcher still exist.
    OneShotTimer::after(RANKING_DELAY_MS, {this, [this, dispatcher] {
                                               if (!disposed() && dispatcher) {
                                                   dispatcher->bubble(GameEvent::LEADERBOARD_TRIGGER_RANKIN_ANIM,
                                                                      _leaderboard);
                                               }
                                           }});
}

void LeaderboardContainer::dispose() {
    _slide->kill();
    // The board exists even if init() never added it, so it is disposed of by name.
    _leaderboard->removeAndDispose();
    ShieldedSprite::dispose();
}

}
