#include "platform/render/Renderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Window.h"
#include "platform/render/private/GlDevice.h"

namespace quarrow::inline platform {

Renderer& Renderer::instance() {
    return Runtime::get<Renderer>();
}

Renderer::Renderer() : _window(Window::instance()) {}
Renderer::~Renderer() = default;

void Renderer::drawFrame(const DrawList& list, int width, int height) {
    const PixelRect frame{0, 0, width, height};
    std::vector<QuadTrace> traces = list.traces();
    const PixelRect changed = _shown && frame == _frame ? changedArea(*_shown, traces).intersection(frame) : frame;

    _statistics = {.quads = traces.size(), .pixelsRedrawn = changed.area()};
    if (!changed.isEmpty()) {
        device().drawFrame(list, frame, changed);
        if (_window.isOnScreen()) {
            device().copyFrameToWindow();
            _window.swapBuffers();
        }
    }
    _frame = frame;
    _shown = std::move(traces);
}

Pixels Renderer::readFrame() {
    return device().readFrame();
}

std::shared_ptr<const Pixels> Renderer::readBack(Surface& surface) {
    return device().readBack(surface);
}

bool Renderer::isContextLost() const {
    return _device && _device->isLost();
}

void Renderer::dropContext() {
    _device.reset();
    _window.dropContext();
    invalidate();
}

std::string Renderer::driverInfo() {
    return device().driverInfo();
}

GlDevice& Renderer::device() {
    if (!_device) {
        _window.requireContext();
        _device = std::make_unique<GlDevice>(_statistics);
    }
    return *_device;
}

}
