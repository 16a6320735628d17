#pragma once

namespace quarrow::inline features {

/// What the grid screen asks of the game's flow, which is the bean "gameController".
class IGridFlow {
public:
    virtual ~IGridFlow() = default;

    /// The grid is being played: it has started, and is neither paused nor over.
    virtual bool isPlaying() const = 0;
    virtual void forceRestartTuto() = 0;
    /// The player has confirmed "Retry" or "Quit" on the pause screen.
    virtual void retryGrid() = 0;
    virtual void quitGrid() = 0;
};

}
