#pragma once

#include "platform/render/RasterCache.h"
#include "platform/render/RenderStatistics.h"

#include <array>
#include <optional>
#include <string>

namespace quarrow::inline platform {

/// A small panel with the frame rate, the most draw calls in a frame and the texture memory, updated twice a second.
class StatisticsOverlay {
public:
    /// To be called once a frame.
    void paint(Painter painter, Point corner, const RenderStatistics& lastFrame, std::size_t textureBytes);

private:
    void count(const RenderStatistics& lastFrame, std::size_t textureBytes);

    RasterCache _raster;
    std::array<std::string, 3> _lines;
    std::optional<double> _periodStartMs;
    int _frames = 0;
    int _mostDrawCalls = 0;
};

}
