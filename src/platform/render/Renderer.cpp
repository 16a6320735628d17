#include "platform/render/Renderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Window.h"
#include "platform/render/private/GlDevice.h"

namespace quarrow::inline platform {
namespace {

/// The oldest back buffer that is brought up to date rather than copied whole.
constexpr std::size_t OLDEST_KEPT = 4;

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
    const bool follows = _shown && frame == _frame;
    const Damage changed = follows ? changedArea(*_shown, traces, frame) : Damage::whole(frame);
    if (!follows) {
        _unshown = Damage::whole(frame);
        _swapped.clear();
    }

    _statistics = {.quads = traces.size(), .pixelsRedrawn = changed.area()};
    if (changed.isEmpty()) {
        return;
    }
    const std::size_t unchanged = follows ? unchangedAtStart(*_shown, traces) : 0;
    // Until the frame is drawn the texture holds no frame known, so that a drawing that fails is done again whole.
    _shown.reset();
    device().drawFrame(list, frame, changed, unchanged);
    _frame = frame;
    _shown = std::move(traces);
    _unshown.add(changed);
    if (_window.isOnScreen()) {
        show();
    }
}

void Renderer::invalidate() {
    _shown.reset();
}

void Renderer::show() {
    // A window that has just taken another size may keep a buffer of its old size until after the next swap, so the
    // first two frames at a size are swapped whole.
    const Size window = _window.sizeInPixels();
    _showsAtThisSize = window == _shownSize ? _showsAtThisSize + 1 : 0;
    _shownSize = window;
    const bool settled = _showsAtThisSize >= 2 && window == Size{double(_frame.width()), double(_frame.height())};
    if (_window.showsParts() && settled && !_unshown.isWhole()) {
        device().copyFrameToWindow(_unshown.rectangles());
        if (_window.showParts(_unshown.rectangles(), _frame.width(), _frame.height())) {
            _unshown = Damage(_frame);
            return;
        }
        _showsAtThisSize = 0;
    }
    // A back buffer drawn `age` swaps ago also lacks what changed in the frames swapped since.
    const auto age = std::size_t(std::max(0, _window.backBufferAge()));
    Damage stale = age == 0 || age > _swapped.size() + 1 ? Damage::whole(_frame) : _unshown;
    for (std::size_t index = 0; index + 1 < age && index < _swapped.size(); ++index) {
        stale.add(_swapped[index]);
    }
    device().copyFrameToWindow(stale.rectangles());
    _window.swapBuffers();
    _swapped.push_front(std::exchange(_unshown, Damage(_frame)));
    if (_swapped.size() > OLDEST_KEPT) {
        _swapped.pop_back();
    }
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
