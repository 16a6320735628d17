#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

class BaseHeartAnimator;
class Board;

/// A grid screen as the tutorial sees it.
class IGrid {
public:
    virtual ~IGrid() = default;

    virtual Ref<Board> board() const = 0;
    /// The holder of the frame.
    virtual Ref<Sprite> gridBg() const = 0;
    /// How far the board has been moved to centre it.
    virtual Point boardOffset() const = 0;
};

/// What the screens of both layouts offer to those who read them.
class IGridScreen : public IGrid {
public:
    /// Empty while mistakes cost nothing.
    virtual Ref<BaseHeartAnimator> heartAnimator() const = 0;
    virtual void setTouchable(bool touchable) = 0;
    virtual Ref<Sprite> fContainer() const = 0;
    virtual bool isGridComplete() const = 0;
    /// The grid is being played, and the screen is neither paused nor locked.
    virtual bool takesPlay() const = 0;
};

}
