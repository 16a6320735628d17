#include "platform/render/Renderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Window.h"
#include "platform/render/private/GlDevice.h"

namespace quarrow::inline platform {
namespace {

/// How many quads at the start of a drawing are those of the one before.
std::size_t unchangedAtStart(std::span<const QuadTrace> before, std::span<const QuadTrace> after) {
    const auto differ = std::ranges::mismatch(before, after, {}, &QuadTrace::fingerprint, &QuadTrace::fingerprint);
    return std::size_t(differ.in2 - after.begin());
}

}

Renderer& Renderer::instance() {
    return Runtime::get<Renderer>();
}

Renderer::Renderer() : _window(Window::instance()) {}
Renderer::~Renderer() = default;

void Renderer::drawFrame(const DrawList& list, int width, int height) {
    const PixelRect frame{0, 0, width, height};
    std::vector<QuadTrace> traces = list.traces();
    const std::optional<WindowState> window = windowState();
    bool follows = _shown && frame == _frame;
    Damage changed = follows ? changedArea(*_shown, traces, frame) : Damage::whole(frame);
    const bool inPlace = follows && window && !changed.isWhole() && _buffers.mayDrawInPlace(*window) &&
                         device().drawsInWindowAsInTexture();
    if (follows && !inPlace && _target == FrameTarget::Window && !changed.isEmpty()) {
        // The texture lacks what went to the window since.
        follows = false;
        changed = Damage::whole(frame);
    }
    _statistics = {.quads = traces.size(), .pixelsRedrawn = changed.area()};
    if (changed.isEmpty()) {
        return;
    }
    const std::size_t unchanged = follows ? unchangedAtStart(*_shown, traces) : 0;
    // Until the frame is drawn the target holds no frame known, so that a drawing that fails is done again whole.
    _shown.reset();
    _target = inPlace ? FrameTarget::Window : FrameTarget::Texture;
    if (inPlace) {
        device().copyFrameToWindow(_buffers.lackedInPlace());
    }
    device().drawFrame(list, frame, changed, unchanged, _target);
    _frame = frame;
    _shown = std::move(traces);
    _buffers.drawn(frame, changed, follows);
    if (window && !show(*window)) {
        // The window has just taken another size: the frame is drawn again whole, to be swapped.
        _shown.reset();
        drawFrame(list, width, height);
    }
}

void Renderer::invalidate() {
    _shown.reset();
}

std::optional<WindowState> Renderer::windowState() const {
    if (!_window.isOnScreen()) {
        return std::nullopt;
    }
    return WindowState{_window.sizeInPixels(), _window.canShowParts(), _window.backBufferAge()};
}

bool Renderer::show(const WindowState& window) {
    ShowPlan plan = _buffers.plan(window);
    // A frame drawn in place is in the back buffer already, and is shown in parts.
    if (_target == FrameTarget::Texture) {
        device().copyFrameToWindow(plan.parts);
    }
    if (plan.way == ShowPlan::Way::Parts && !_window.showParts(plan.parts, _frame.width(), _frame.height())) {
        plan = _buffers.refused(window);
        if (_target == FrameTarget::Window) {
            return false;
        }
        device().copyFrameToWindow(plan.parts);
    }
    if (plan.way == ShowPlan::Way::Swap) {
        _window.swapBuffers(plan.changed, _frame.height());
    }
    _buffers.shown(plan);
    return true;
}

Pixels Renderer::readFrame() {
    return device().readFrame(_target);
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
    _target = FrameTarget::Texture;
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
