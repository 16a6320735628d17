/*
 * Counts frames and draw calls over a period, then turns them into three lines of text, which a
 * raster cache holds between updates. Until the first period has passed, the lines are empty.
 */
#include "platform/display/private/StatisticsOverlay.h"

#include "platform/core/Clock.h"
#include "platform/render/Painter.h"

#include <cairo.h>
#include <fmt/format.h>
#include <utility>

namespace quarrow::inline platform {
namespace {

constexpr Rect PANEL{0, 0, 104, 48};
constexpr double PANEL_ALPHA = 0.75;
constexpr double MARGIN = 5;
constexpr double FONT_SIZE = 12;
constexpr double LINE_HEIGHT = 14;
constexpr double PERIOD_MS = 500;
constexpr double MEGABYTE = 1024 * 1024;

}

void StatisticsOverlay::paint(Painter painter, Point corner, const RenderStatistics& lastFrame,
                              std::size_t textureBytes) {
    // Counting comes first, so that new text invalidates the raster before it is painted in this
    // same call.
    count(lastFrame, textureBytes);
    painter.transform(Matrix::translation(corner.x, corner.y));
    painter.fill(cornersOf(PANEL, 0, PANEL_ALPHA));
    _raster.paint(painter, PANEL, [&](cairo_t* context) {
        cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, FONT_SIZE);
        cairo_set_source_rgb(context, 1, 1, 1);
        double baseline = 0;
        for (const std::string& line : _lines) {
            // The baselines fall at 14, 28 and 42, within the panel's height of 48.
            baseline += LINE_HEIGHT;
            cairo_move_to(context, MARGIN, baseline);
            cairo_show_text(context, line.c_str());
        }
    });
}

void StatisticsOverlay::count(const RenderStatistics& lastFrame, std::size_t textureBytes) {
    const double now = Clock::instance().elapsedMs();
    // The first call only starts the clock. Counting it as well would give one frame more than
    // there are intervals.
    if (!_periodStartMs) {
        _periodStartMs = now;
        return;
    }
    ++_frames;
    _mostDrawCalls = std::max(_mostDrawCalls, lastFrame.drawCalls);
    const double elapsed = now - *_periodStartMs;
    if (elapsed >= PERIOD_MS) {
        // Divides by the time that really passed, as a period can overrun: 30 frames in 500 ms
        // give 60. The exchanges reset both counters for the next period.
        _lines = {fmt::format("fps   {:.0f}", std::exchange(_frames, 0) * 1000 / elapsed),
                  fmt::format("draws {}", std::exchange(_mostDrawCalls, 0)),
                  fmt::format("MB    {:.1f}", double(textureBytes) / MEGABYTE)};
        _periodStartMs = now;
        _raster.invalidate();
    }
}

}
