/*
 * Builds each frame from two stages: recordFrame() fills one draw list with the GPU scene, then
 * the classic layer, then the statistics if they are shown, so later parts lie on top.
 * presentFrame() hands that list to the renderer, empties it and deals with a lost context. The
 * classic stage's size serves as the window size throughout.
 */
#include "platform/display/Display.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/private/StatisticsOverlay.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

#include <fmt/format.h>

#include <array>

namespace quarrow::inline platform {
namespace {

constexpr double KILOBYTE = 1024;
/// Below the row of buttons that the developer tools put at the top of the window.
constexpr Point STATISTICS_OFFSET{0, 30};

PixelRect windowArea() {
    const ClassicStage& window = ClassicStage::instance();
    return {0, 0, toPixel(window.stageWidth()), toPixel(window.stageHeight())};
}

// The painter is taken by value, so the clip and transform set here do not carry over to the
// classic layer. The clip comes before toWindow() because the viewport is in window pixels.
void paintScene(Painter painter) {
    GpuStage& scene = GpuStage::instance();
    painter.clip(scene.viewport());
    if (scene.color() != 0) {
        painter.fill(cornersOf(scene.viewport(), scene.color()));
    }
    painter.transform(scene.toWindow());
    scene.paint(painter);
}

}

Display& Display::instance() {
    return Runtime::get<Display>();
}

Display::Display() : _frame(std::make_unique<DrawList>()) {}
Display::~Display() = default;

void Display::resize(int width, int height) {
    // Empty sizes and the size already in force are ignored, so RESIZE is sent only for a real
    // change.
    if (width <= 0 || height <= 0 || windowArea() == PixelRect{0, 0, width, height}) {
        return;
    }
    // Set before the events, so that listeners already read the new size.
    ClassicStage::instance().setStageSize({double(width), double(height)});
    ClassicStage::instance().dispatch(DisplayEvent::RESIZE);
    GpuStage::instance().dispatch(DisplayEvent::RESIZE);
}

const DrawList& Display::recordFrame() {
    // Clears what an earlier recording left when no presentFrame() followed it.
    _frame->clear();
    const Painter painter(*_frame, windowArea());
    paintScene(painter);
    ClassicStage::instance().paint(painter);
    if (_statisticsOverlay) {
        _statisticsOverlay->paint(painter, GpuStage::instance().viewport().topLeft() + STATISTICS_OFFSET, statistics(),
                                  textureBytes());
    }
    return *_frame;
}

void Display::presentFrame() {
    Renderer& renderer = Renderer::instance();
    renderer.drawFrame(*_frame, windowArea().width(), windowArea().height());
    // The list would otherwise keep released textures alive until the next frame.
    _frame->clear();
    if (renderer.isContextLost()) {
        loseContext();
    }
}

void Display::drawFrame() {
    recordFrame();
    presentFrame();
}

bool Display::showFrame() {
    // A rate of 30 gives 2, so every second call draws. Rates that do not divide 60 are rounded:
    // 25 gives 2.4 and so also 2. The stage keeps its rate at 1 or more, which rules out a
    // division by zero.
    const int framesPerShown = roundToInt(double(MainLoop::FRAME_RATE) / ClassicStage::instance().frameRate());
    if (++_framesSkipped < framesPerShown) {
        return false;
    }
    _framesSkipped = 0;
    drawFrame();
    return true;
}

void Display::invalidate() {
    Renderer::instance().invalidate();
}

Pixels Display::capture() {
    // Draws first, so the picture shows the stages as they are now, whatever showFrame() has
    // skipped.
    drawFrame();
    return Renderer::instance().readFrame();
}

void Display::loseContext() {
    Renderer::instance().dropContext();
    // Posted to the main loop rather than sent here, so listeners do not run in the middle of
    // presentFrame().
    MainLoop::instance().post({this, [] { GpuStage::instance().dispatch(DisplayEvent::CONTEXT_CREATED); }});
}

std::string Display::driverInfo() {
    return Renderer::instance().driverInfo();
}

const RenderStatistics& Display::statistics() const {
    return Renderer::instance().statistics();
}

std::size_t Display::textureBytes() const {
    return *SurfaceLedger::instance().bytes;
}

std::string Display::textureAllocationDump() const {
    // The order must follow the values of SurfaceAllocation's kind, which index this array; at()
    // throws for a kind without a name.
    static constexpr std::array KINDS{"pixels", "file", "drawing", "uploaded"};
    const std::vector<SurfaceAllocation> all = SurfaceLedger::instance().allocations();
    std::string dump = fmt::format("Texture allocations: {}\n", all.size());
    std::size_t onGpu = 0;
    std::size_t total = 0;
    for (const SurfaceAllocation& allocation : all) {
        dump += fmt::format("#{} {}x{} {:.1f} KB {}{}\n", allocation.id, allocation.width, allocation.height,
                            double(allocation.bytes) / KILOBYTE, KINDS.at(std::size_t(allocation.kind)),
                            allocation.onGpu ? " on the GPU" : "");
        total += allocation.bytes;
        // The GPU's share is part of the total, not an addition to it.
        onGpu += allocation.onGpu ? allocation.bytes : 0;
    }
    return dump +
           fmt::format("Total {:.1f} KB, {:.1f} KB on the GPU", double(total) / KILOBYTE, double(onGpu) / KILOBYTE);
}

void Display::setShowsStatistics(bool shown) {
    // Asking for the present state keeps the overlay object that is already there.
    if (shown != showsStatistics()) {
        _statisticsOverlay = shown ? std::make_unique<StatisticsOverlay>() : nullptr;
    }
}

}
