#pragma once

#include "features/social/ClassicPostIt.h"
#include "platform/events/Event.h"

namespace quarrow::inline ui {
class ClassicButtonHelper;
}

namespace quarrow::inline features {

/// The player among friends, on two sticky notes. No friend is ever connected, so the game shows it without rows.
class ClassicLeaderBoard final : public Sprite {
public:
    ClassicLeaderBoard(bool pendingRankAnim, bool endStepLeaderboard)
        : _pendingRankAnim(pendingRankAnim), _endStepLeaderboard(endStepLeaderboard) {}

    static bool isConnected() { return false; }
    bool pendingRankAnim() const { return _pendingRankAnim; }
    bool endStepLeaderboard() const { return _endStepLeaderboard; }

    /// Gives the board its empty look; due again after clear().
    void build();
    /// A row beyond the sixth is ignored.
    void addRow(const Ref<ClassicPostItRow>& row, bool pendingRankAnim);
    /// Lets go of the buttons of the rows and of the board's own registry.
    void unregisterButtons();
    void triggerRankAnim();
    void clear();

private:
    void construct() override;

    bool _pendingRankAnim;
    bool _endStepLeaderboard;
    std::vector<Ref<ClassicPostItRow>> _rows;
    Ref<ClassicPostItRow> _topRow;
    Ref<ClassicPostIt> _topPostIt;
    Ref<ClassicPostIt> _bottomPostIt;
    Ref<DisplayObject> _avatar;
    Ref<ClassicButtonHelper> _buttons;
};

}

/// Friends, sharing and the leaderboard: the leaderboard's view, bubbling.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<ClassicLeaderBoard>> LEADERBOARD_TRIGGER_RANKIN_ANIM{"tigger_ranking_anim"};

}
