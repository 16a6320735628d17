/*
 * Draws one leaderboard row from the skin of its type and can stamp in the badge of first place
 * with an animation. showRank() chooses between badge and number. After it, prepareRankAnim()
 * holds the first badge back for playRankAnim(), while dropRankAnim() gives up the animation and
 * leaves the still badge in place.
 */
#include "features/social/ClassicPostItRow.h"

#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"

#include <array>
#include <stdexcept>

namespace quarrow::inline features {
namespace {

constexpr int BADGE_COUNT = 3;
constexpr double STAMP_SCALE = 3.5;
constexpr Point SHAKE{0, 5};

struct RowLook {
    std::string_view skin;
    double height;
};

// The type is a plain int, so a value outside the enum can get this far; it throws when
// construct() or resetBgHeight() looks it up.
RowLook lookOf(int type) {
    switch (type) {
    case ClassicPostItRow::T_OWN:
        return {"PlayerFrameSkin", ClassicPostItRow::S_OWN};
    case ClassicPostItRow::T_FRIEND:
        return {"FriendFrameSkin", ClassicPostItRow::S_FRIEND};
    case ClassicPostItRow::T_INVITE:
        return {"InviteFrameSkin", ClassicPostItRow::S_INVITE};
    default:
        throw std::invalid_argument("Invalid ClassicPostItRow type: " + std::to_string(type));
    }
}

// Skins may lack a part, whose field is then null.
void show(const Ref<DisplayObject>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

}

void ClassicPostItRow::declareSkinFields(SkinFields& fields) {
    fields.add("_tfName", _tfName);
    fields.add("_tfTime", _tfTime);
    fields.add("_tfRank", _tfRank);
    fields.add("_bg", _bg);
    fields.add("_tick", _tick);
    fields.add("_btnSend", _btnSend);
    fields.add("_avatarFrame", _avatarFrame);
    fields.add("_avatarMask", _avatarMask);
    fields.add("_rank1", _rank1);
    fields.add("_rank1_bg", _rank1_bg);
    fields.add("_rank1_num", _rank1_num);
    fields.add("_rank2", _rank2);
    fields.add("_rank3", _rank3);
}

void ClassicPostItRow::construct() {
    Sprite::construct();
    Skinner::applySkin(this, Classes::getClip(lookOf(_type).skin));
    _tfRank->setAutoSize(AutoSize::Center);
    show(_tick, false);
    show(_btnSend, _type != T_FRIEND);
}

void ClassicPostItRow::resetBgHeight() {
    _bg->setHeight(lookOf(_type).height);
}

void ClassicPostItRow::showRank(std::optional<int> rank) {
    show(_rank1, rank == 1);
    show(_rank2, rank == 2);
    show(_rank3, rank == 3);
    _tfRank->setText(rank ? std::to_string(*rank) : "?");
    // An empty optional equals no number, so an unknown rank gets no badge and shows "?". Rank 2
    // shows its badge and hides the number; rank 4 shows "4".
    _tfRank->setVisible(!rank || *rank > BADGE_COUNT);
}

bool ClassicPostItRow::prepareRankAnim() {
    if (!_rank1_bg || !_rank1_num) {
        return false;
    }
    // The still badge leaves the row, and its two loose parts wait, hidden, for playRankAnim().
    removeChild(_rank1);
    show(_rank1_bg, false);
    show(_rank1_num, false);
    return true;
}

// Once these fields are null, prepareRankAnim() returns false and playRankAnim() does nothing.
void ClassicPostItRow::dropRankAnim() {
    removeChild(std::exchange(_rank1_bg, nullptr));
    removeChild(std::exchange(_rank1_num, nullptr));
}

void ClassicPostItRow::gatherBadge() {
    // A sprite scales about its origin, so the origin is put at the badge's centre: with the
    // centre at x = 40, the sprite goes to 40 and its parts move by -40, which leaves them where
    // they were. A second run would shift them again, hence the check of _badge in playRankAnim().
    const Point center = _rank1_bg->bounds().center();
    _badge = addChild(make<Sprite>());
    _badge->setPosition(center);
    _badge->addChild(_rank1_bg)->moveBy(-center.x, -center.y);
    _badgeNumber = _badge->addChild(make<Sprite>());
    _badgeNumber->addChild(_rank1_num)->moveBy(-center.x, -center.y);
    _badgeNumber->setVisible(false);
}

void ClassicPostItRow::playRankAnim() {
    if (!_rank1_bg || !_rank1_num) {
        return;
    }
    if (!_badge) {
        gatherBadge();
    }
    show(_rank1_bg, true);
    show(_rank1_num, true);
    const auto shake = [this](const Callback<>& next) {
        make<DisplayObjectShakeEffectHelper>(_badge, SHAKE, 2, 2, next);
    };
    const Callback<> stampNumber{
        this, [this, shake] {
            _badgeNumber->setVisible(true);
            tween(_badgeNumber).fromTo(prop::scale, STAMP_SCALE, 1).over(0.2).onComplete({this, [shake] {
                                                                                              shake({});
                                                                                          }});
        }};
    // The badge fades in for 0.1 at 3.5 times its size, shrinks to 1 over 0.2 and shakes. Only
    // then does stampNumber show the number, shrink it in the same way and shake the badge once
    // more; the empty callback ends the chain.
    _badge->setScale(STAMP_SCALE);
    make<Timeline>()
        ->append(tween(_badge).fromTo(prop::alpha, 0, 1).over(0.1))
        .append(tween(_badge).to(prop::scale, 1).over(0.2))
        .call({this, [shake, stampNumber] { shake(stampNumber); }});
}

}
