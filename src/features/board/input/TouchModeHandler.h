#pragma once

#include "domain/player/PlayerInfo.h"
#include "domain/puzzle/ReferenceGrid.h"
#include "features/board/Bloc.h"
#include "features/board/Board.h"
#include "features/board/input/SelectorAim.h"
#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/input/MouseEvents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline features {

/// Turns touches on the grid screen into "digg" events, one for each cell that a drag reaches and may act on. What a
/// dig does is up to its receiver. It also drives the board's feedback, the cursor and the aim of a booster.
class TouchModeHandler final : public Object {
public:
    enum Direction { CDIR_NONE, CDIR_FREE, CDIR_UNI, CDIR_BI, CDIR_QUAD };

    TouchModeHandler(const Ref<Board>& board, const Ref<PlayerInfo>& playerInfo, const Ref<EventDispatcher>& dispatcher,
                     std::string worldId)
        : _board(board), _playerInfo(playerInfo), _dispatcher(dispatcher), _worldId(std::move(worldId)), _aim(board) {}

    /// Takes the touches over the target. The event is stopped while a booster is being aimed.
    void onTouch(const Ref<DisplayObject>& target, Event& event);
    /// The point is on the board; without one, the last is used.
    void handleMouseCursor(std::optional<Point> point, bool blocked, bool enabled);

    /// The right button is acting as the cross tool.
    bool rightMouseDown() const { return _previousMode.has_value(); }
    bool isDefaultCursor() const;
    bool isDisabledCursor() const;

    void onTouchBoosterActionSelectorMode(const Ref<DisplayObject>& target, Event& event);
    void moveActionSelectorReticle(int dx, int dy) { _aim.moveBy({double(dx), double(dy)}); }
    void highlightSelectionMode() { _aim.highlight(); }
    void resetHighlightSelectionMode() { _aim.reset(); }
    /// None while no selector mode is set.
    std::vector<Ref<Bloc>> getBoosterActionSelectedBlocks() const { return _aim.selectedBlocs(); }

    void dispose() override;

    /// The cells dug since the last press.
    unsigned digCount = 0;

private:
    void construct() override;
    void handleTouch(const Touch& touch);
    void updateCursor(Point position, const Ref<Bloc>& bloc, TouchPhase phase);
    void setCursor(std::string_view name);

    void startDigging(const Ref<Bloc>& bloc);
    void followDrag(Point from, Point to);
    /// The release as the drag's last sample: it reaches the cell under the finger.
    void finishDrag(Point from, Point to);
    /// Whether the cell was dug, and the drag goes on.
    bool digBloc(const Ref<Bloc>& bloc);
    void stopDigging();
    void showReticle(const Ref<Bloc>& bloc);
    void showRun(const Bloc& bloc);
    void hideRun();
    void recordSwipe(Point cell) const;
    bool isFilling() const;

    void onRightDown(const MouseData& mouse);
    void onRightUp(const MouseData& mouse);
    void onMouseMove(const MouseData& mouse);
    void sendRightTouch(const MouseData& mouse, TouchPhase phase);

    Ref<Board> _board;
    Ref<PlayerInfo> _playerInfo;
    Weak<EventDispatcher> _dispatcher;
    std::string _worldId;
    SelectorAim _aim;

    /// The code of the cells that the running drag acts on.
    std::optional<CellCode> _digableState;
    Ref<Bloc> _firstBloc;
    Ref<Bloc> _lastBloc;
    Ref<Bloc> _prevBloc;
    std::vector<Ref<Bloc>> _dugBlocs;
    std::optional<Point> _prevFloatCell;

    std::optional<ToolMode> _previousMode;
    bool _cursorActivated = true;
    std::optional<Point> _lastTargetPoint;
};

}
