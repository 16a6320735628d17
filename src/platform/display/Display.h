#pragma once

#include "platform/core/Object.h"
#include "platform/core/Pixels.h"
#include "platform/render/RenderStatistics.h"

#include <memory>
#include <string>

namespace quarrow::inline platform {

class DrawList;
class StatisticsOverlay;

/// What the window shows: the GPU scene in its viewport and the classic layer over it. Nothing is drawn, and no
/// graphics context is made, until someone asks for a frame or reads the pixels of a drawing.
class Display final : public Object {
public:
    static Display& instance();
    ~Display() override;

    /// Follows the window, in pixels, and sends RESIZE on both stages if the size has changed.
    void resize(int width, int height);

    /// Walks both trees into a draw list: the script's share of a frame, which needs no graphics context.
    const DrawList& recordFrame();
    /// Draws and shows what recordFrame last recorded.
    void presentFrame();
    void drawFrame();
    /// Called by the host once a script frame: draws it if the classic stage's frame rate has one due, and says so.
    bool showFrame();
    /// Makes the next frame be shown even if it is unchanged, for a window that has been uncovered.
    void invalidate();
    /// Draws a frame and reads it back.
    Pixels capture();

    /// Gives up the graphics context, as a driver may. The GPU stage sends CONTEXT_CREATED in a later task.
    void loseContext();
    std::string driverInfo();

    /// Of the last frame drawn.
    const RenderStatistics& statistics() const;
    /// The size of all live pictures, whether or not they have reached the GPU yet.
    std::size_t textureBytes() const;
    /// Shows the frame rate, the draw calls and the texture memory in the corner of the viewport.
    bool showsStatistics() const { return _statisticsOverlay != nullptr; }
    void setShowsStatistics(bool shown);
    /// Every live picture with its size, its source and whether it is on the GPU, one a line, then the totals.
    std::string textureAllocationDump() const;

private:
    friend Maker;

    Display();

    std::unique_ptr<DrawList> _frame;
    std::unique_ptr<StatisticsOverlay> _statisticsOverlay;
    /// Script frames since the last one shown.
    int _framesSkipped = 0;
};

}
