#pragma once

#include "lumo/display/Skinner.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

/// One line of the leaderboard: the player, a friend, or an invitation.
class ClassicPostItRow final : public Sprite, public Skinnable {
public:
    enum Type { T_OWN, T_FRIEND, T_INVITE };
    /// The heights of their backgrounds.
    static constexpr double S_OWN = 85;
    static constexpr double S_FRIEND = 70;
    static constexpr double S_INVITE = 85;

    /// Throws for what is not a Type.
    ClassicPostItRow(int type, const Ref<GameModel>& gameModel) : _type(type), _gameModel(gameModel) {}

    int type() const { return _type; }
    void resetBgHeight();
    void showBackground(bool visible) { _bg->setVisible(visible); }
    /// The first three ranks show as badges and the others as numbers; an unknown one is "?".
    void showRank(std::optional<int> rank);
    /// Holds the first-rank badge back for playRankAnim. False for a row that has no such badge.
    bool prepareRankAnim();
    void dropRankAnim();
    void playRankAnim();
    void unregisterButtons() {}

    void declareSkinFields(SkinFields& fields) override;

private:
    void construct() override;
    void gatherBadge();

    int _type;
    Weak<GameModel> _gameModel;
    Ref<TextField> _tfName, _tfTime, _tfRank;
    Ref<DisplayObject> _bg, _tick, _btnSend, _avatarFrame, _avatarMask;
    Ref<DisplayObject> _rank1, _rank1_bg, _rank1_num, _rank2, _rank3;
    Ref<Sprite> _badge;
    Ref<Sprite> _badgeNumber;
};

}
