/*
 * Shows leaderboard rows on two notes, or a generic avatar on the upper one while there are no
 * rows. build() sets up that empty look, addRow() hides the avatar and ranks the rows in their
 * order of arrival, and clear() takes both away so that build() can run again. _topRow is set only
 * for a first row whose badge is ready to be animated.
 */
#include "features/social/ClassicLeaderBoard.h"

#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"

namespace quarrow::inline features {
namespace {

constexpr double BOTTOM_NOTE_Y = 236;
constexpr ColorTransform UNCONNECTED_TINT{.redMultiplier = 0.62, .greenMultiplier = 0.55, .blueMultiplier = 0.71};
constexpr double AVATAR_TOP_SHARE = 0.68;

}

void ClassicLeaderBoard::construct() {
    Sprite::construct();
    _bottomPostIt = addChild(make<ClassicPostIt>());
    _bottomPostIt->setY(BOTTOM_NOTE_Y);
    _topPostIt = addChild(make<ClassicPostIt>(_("Top time travelers")));
    build();
}

void ClassicLeaderBoard::build() {
    _bottomPostIt->setVisible(!isConnected());
    // _avatar also marks the empty look as built, so a second call adds nothing until clear() has
    // reset it.
    if (isConnected() || _avatar) {
        return;
    }
    _bottomPostIt->tintPaper(UNCONNECTED_TINT);
    _buttons = make<ClassicButtonHelper>();
    _avatar = addChild(Classes::getInstance("social.GenericAvatar").as<DisplayObject>());
    // Of the free height, 68% goes above the avatar: with 100 to spare it sits at y = 68.
    _avatar->setPosition((_topPostIt->width() - _avatar->width()) / 2,
                         (_topPostIt->height() - _avatar->height()) * AVATAR_TOP_SHARE);
}

void ClassicLeaderBoard::addRow(const Ref<ClassicPostItRow>& row, bool pendingRankAnim) {
    if (_avatar) {
        _avatar->setVisible(false);
    }
    if (_rows.size() == 2 * ClassicPostIt::CAPACITY) {
        return;
    }
    row->resetBgHeight();
    _rows.push_back(row);
    const int rank = static_cast<int>(_rows.size());
    row->showRank(isConnected() ? std::optional(rank) : std::nullopt);
    if (pendingRankAnim && rank == 1 && isConnected() && row->prepareRankAnim()) {
        _topRow = row;
    } else {
        row->dropRankAnim();
    }

    // Rows 1 to 3 go on the upper note and 4 to 6 on the lower. Odd ranks get a background, so row
    // 4 has none.
    const bool overflows = _rows.size() > ClassicPostIt::CAPACITY;
    (overflows ? _bottomPostIt : _topPostIt)->addRow(row, rank % 2 == 1);
    _bottomPostIt->setVisible(overflows || !isConnected());
}

void ClassicLeaderBoard::unregisterButtons() {
    for (const Ref<ClassicPostItRow>& row : _rows) {
        row->unregisterButtons();
    }
    if (_buttons) {
        // The field is emptied as dispose() is called, so a later clear() does not dispose of the
        // registry twice.
        std::exchange(_buttons, nullptr)->dispose();
    }
}

void ClassicLeaderBoard::triggerRankAnim() {
    if (_topRow) {
        _topRow->playRankAnim();
    }
}

void ClassicLeaderBoard::clear() {
    if (_buttons) {
        std::exchange(_buttons, nullptr)->dispose();
    }
    _topRow.reset();
    _rows.clear();
    _topPostIt->removeRows();
    _bottomPostIt->removeRows();
    _bottomPostIt->tintPaper({});
    removeChild(std::exchange(_avatar, nullptr));
}

}
