#include "platform/display/Display.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/private/StatisticsOverlay.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Surface.h"

namespace quarrow::inline platform {
namespace {

PixelRect windowArea() {
    const ClassicStage& window = ClassicStage::instance();
    return {0, 0, toPixel(window.stageWidth()), toPixel(window.stageHeight())};
}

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
    if (width <= 0 || height <= 0 || windowArea() == PixelRect{0, 0, width, height}) {
        return;
    }
    ClassicStage::instance().setStageSize({double(width), double(height)});
    ClassicStage::instance().dispatch(DisplayEvent::RESIZE);
    GpuStage::instance().dispatch(DisplayEvent::RESIZE);
}

const DrawList& Display::recordFrame() {
    _frame->clear();
    const Painter painter(*_frame, windowArea());
    paintScene(painter);
    ClassicStage::instance().paint(painter);
    if (_statisticsOverlay) {
        _statisticsOverlay->paint(painter, GpuStage::instance().viewport().topLeft(), statistics(), textureBytes());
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

void Display::invalidate() {
    Renderer::instance().invalidate();
}

Pixels Display::capture() {
    drawFrame();
    return Renderer::instance().readFrame();
}

void Display::loseContext() {
    Renderer::instance().dropContext();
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

void Display::setShowsStatistics(bool shown) {
    if (shown != showsStatistics()) {
        _statisticsOverlay = shown ? std::make_unique<StatisticsOverlay>() : nullptr;
    }
}

}
