#pragma once

#include "platform/render/Damage.h"
#include "platform/render/Surface.h"
#include "platform/render/private/GlPipeline.h"

#include <string>

namespace quarrow::inline platform {

/// Carries out draw lists and recipes in the current graphics context, and lives no longer than it.
class GlDevice {
public:
    explicit GlDevice(RenderStatistics& statistics) : _statistics(statistics), _pipeline(statistics) {}

    /// Redraws the `changed` part of the frame, which is kept from call to call.
    void drawFrame(const DrawList& list, const PixelRect& frame, const Damage& changed);
    void copyFrameToWindow(std::span<const PixelRect> parts) { _pipeline.copyToWindow(_frame, parts); }
    Pixels readFrame() { return _frame ? _pipeline.read(_frame) : Pixels{}; }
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
    /// Of a list already loaded.
    void drawLoadedBatches(const DrawList& list, const PixelRect& area);
    void prepare(const Batch& batch);

    RenderStatistics& _statistics;
    GlPipeline _pipeline;
    GlTexture _frame;
};

}
