#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Pixels.h"
#include "platform/render/Damage.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/RenderStatistics.h"
#include "platform/render/WindowBuffers.h"

#include <string>

namespace quarrow::inline platform {

class GlDevice;
class Window;

/// Turns draw lists into pixels. It asks for a graphics context only when it first has to draw. A frame is put
/// together in a texture of the renderer's own, where only the part that differs from the frame before is drawn again,
/// and only as much of it is copied to the window as the window's buffer lacks. Where the window shows parts of its
/// back buffer without a swap, that buffer keeps the frame, and what changes is drawn there straight away instead.
class Renderer {
public:
    static Renderer& instance();

    Renderer();
    ~Renderer();

    /// Draws a frame on black and shows it, if the window is on a screen.
    void drawFrame(const DrawList& list, int width, int height);
    /// The last frame drawn, from where it was drawn.
    Pixels readFrame();
    /// Makes the next frame be drawn and shown whole even if nothing in it has changed.
    void invalidate();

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
    /// What the window tells of its buffers, if it is on a screen.
    std::optional<WindowState> windowState() const;
    /// Brings the window up to date with the frame. False when a frame drawn in place cannot be shown, as the window
    /// has just taken another size.
    bool show(const WindowState& window);

    Window& _window;
    std::unique_ptr<GlDevice> _device;
    RenderStatistics _statistics;
    PixelRect _frame;
    std::optional<std::vector<QuadTrace>> _shown;
    WindowBuffers _buffers;
    /// Where the frame shown last was drawn; a frame drawn in the window is not in the texture.
    FrameTarget _target = FrameTarget::Texture;
};

}
