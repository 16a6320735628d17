#pragma once

#include "platform/core/Pixels.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderStatistics.h"

#include <string>

namespace quarrow::inline platform {

class GlDevice;
class Window;

/// Turns draw lists into pixels. It asks for a graphics context only when it first has to draw, and redraws only the
/// part of a frame that differs from the frame before.
class Renderer {
public:
    static Renderer& instance();

    Renderer();
    ~Renderer();

    /// Draws a frame on black and shows it, if the window is on a screen.
    void drawFrame(const DrawList& list, int width, int height);
    /// The last frame drawn.
    Pixels readFrame();
    /// Makes the next frame be drawn and shown even if nothing in it has changed.
    void invalidate() { _shown.reset(); }

    std::shared_ptr<const Pixels> readBack(Surface& surface);

    /// Whether the driver has reported that the context is gone.
    bool isContextLost() const;
    /// Gives up the context. The next drawing makes a new one and uploads what it needs again.
    void dropContext();
    bool hasContext() const { return _device != nullptr; }

    std::string driverInfo();
    const RenderStatistics& statistics() const { return _statistics; }

private:
    GlDevice& device();

    Window& _window;
    std::unique_ptr<GlDevice> _device;
    RenderStatistics _statistics;
    PixelRect _frame;
    std::optional<std::vector<QuadTrace>> _shown;
};

}
