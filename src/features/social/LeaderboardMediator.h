#pragma once

#include "features/social/ClassicLeaderBoard.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline features {

/// Looks after the leaderboard that is on display. As no friend is ever connected, it has no rows to fill it with.
class LeaderboardMediator final : public Object {
public:
    /// Sent by a social network's log-in, which this edition does not have.
    static constexpr EventType<> LOG_IN_CANCEL{"log_in_cancel"};

    void wire(Wiring& wiring) override;

private:
    void viewAdded(const Ref<ClassicLeaderBoard>& view) { _view = view; }
    void viewRemoved(const Ref<ClassicLeaderBoard>& view);
    void triggerRankAnim(const Ref<ClassicLeaderBoard>& view) { view->triggerRankAnim(); }
    void onFriendProgressed();
    void onSaveLoaded();
    void rebuild();

    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Weak<ClassicLeaderBoard> _view;
};

}
