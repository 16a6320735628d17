#pragma once

#include "platform/render/Damage.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Surface.h"
#include "platform/render/private/GlPipeline.h"

#include <string>

namespace quarrow::inline platform {

/// Carries out draw lists and recipes in the current graphics context, and lives no longer than it.
class GlDevice {
public:
    explicit GlDevice(RenderStatistics& statistics) : _statistics(statistics), _pipeline(statistics) {}

    /// Redraws the `changed` part of the frame in the target, which keeps the rest from the frame before. The first
    /// `unchangedQuads` quads of the list are those of the frame before.
    void drawFrame(const DrawList& list, const PixelRect& frame, const Damage& changed, std::size_t unchangedQuads,
                   FrameTarget target = FrameTarget::Texture);
    /// Whether a frame drawn in the window's back buffer has the pixels that it would have in the frame's texture.
    bool drawsInWindowAsInTexture() const { return _pipeline.drawsInWindowAsInTexture(); }
    /// Copies these parts of the frame's texture to the window's back buffer.
    void copyFrameToWindow(std::span<const PixelRect> parts) { _pipeline.copyToWindow(_frame, parts); }
    Pixels readFrame(FrameTarget target = FrameTarget::Texture);
    Surface::SharedPixels readBack(Surface& surface);

    bool isLost() const;
    std::string driverInfo() const;

private:
    /// Gives the surface its texture, unless it is waiting for its owner to recover it.
    void realise(Surface& surface);
    void realiseAll(const DrawList& list);
    GlTexture follow(const Recipe& recipe);
    GlTexture drawApart(const DrawList& list, const PixelRect& area);
    void drawBatches(const DrawList& list, const PixelRect& area);
    /// Of a list already loaded, its quads from `first` up to `end`.
    void drawLoadedBatches(const DrawList& list, const PixelRect& area, std::size_t first = 0,
                           std::size_t end = SIZE_MAX);
    /// How many of the list's first quads the backdrop holds under the changed part, having drawn it if that pays.
    std::size_t keepBackdrop(const DrawList& list, const PixelRect& frame, const Damage& changed,
                             std::size_t unchangedQuads);
    void prepare(const Batch& batch);

    RenderStatistics& _statistics;
    GlPipeline _pipeline;
    GlTexture _frame;
    /// What the frame's first quads give in some parts of it, so that where only quads above them change, the frame is
    /// drawn again from there. A picture that pulses over a large part of the window changes only itself and what lies
    /// above it.
    struct Backdrop {
        GlTexture texture;
        std::vector<PixelRect> parts;
        /// None while it holds nothing.
        std::size_t quads = 0;
    } _backdrop;
    /// The quads unchanged at the start of the frame before.
    std::size_t _unchangedBefore = 0;
};

}
