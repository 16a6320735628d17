/*
 * Draws the settings panel's background as a blurred capture of the stage, a translucent veil and
 * the edge images. refresh() rebuilds the veil and edges for a new shape, but keeps the capture
 * while the body's size is the same. The capture is made on first need and filled by
 * refreshScreenShot, which hides the panel and other layers while it draws the stage.
 */
#include "features/settings/Composition.h"

#include "lumo/context/SettingsContext.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/GpuCapture.h"
#include "ui/popups/ScreenShot.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {
namespace {

constexpr double VEIL_ALPHA = 0.35;
constexpr double EDGE_X = 357;
constexpr double FADE_SECONDS = 0.3;
constexpr double CAPTURE_SCALE = 0.25;

/// Hides an object, if there is one, for as long as it lives.
class KeptHidden {
public:
    // An object that is already hidden is not kept, so the destructor can't show something that
    // was hidden before.
    explicit KeptHidden(const Ref<DisplayObject>& object) : _object(object && object->visible() ? object : nullptr) {
        show(false);
    }
    ~KeptHidden() { show(true); }
    // A copy would show the object again as soon as it was destroyed, while the first one still
    // has to hide it.
    KeptHidden(const KeptHidden&) = delete;
    KeptHidden& operator=(const KeptHidden&) = delete;

private:
    void show(bool visible) {
        if (_object) {
            _object->setVisible(visible);
        }
    }

    Ref<DisplayObject> _object;
};

}

void Composition::refresh(const PanelShape& shape) {
    // The capture's image is detached first, or it would be disposed of with the other children
    // and could not be reused.
    removeBlurredBg();
    if (shape.body != _shape.body) {
        // The capture is made again, at the new size.
        disposeAndReset(_capture);
    }
    _shape = shape;
    removeAndDisposeChildren();
    addChild(make<Quad>(shape.body.width, shape.body.height))->setAlpha(VEIL_ALPHA);
    shape.edge == PanelShape::Edge::Top ? addTopEdge() : addSideEdges();
    refreshBlurredBg();
}

void Composition::addSideEdges() {
    const auto edge = addChild(toGpuImage("icon_panel_bar_vertical", Point{EDGE_X, 0}));
    const auto left = addChild(toGpuImage("icon_panel_bottom_bar_l"));
    left->setY(std::trunc(_shape.body.height - left->height()));
    addChild(toGpuImage("icon_panel_bottom_bar_r", Point{left->width(), left->y()}));
    // The side edge ends where the bottom bars begin. With a body 700.5 high and a bar 40 high,
    // the bars sit at 660 and the edge is 660 high.
    edge->setHeight(left->y());
}

void Composition::addTopEdge() {
    addChild(toGpuImage("icon_panel_top_bar_smart"))->setWidth(_shape.body.width);
}

void Composition::refreshBlurredBg(bool andTweenBg) {
    if (!_capture) {
        _capture = make<ScreenShot>(ScreenController::current(), Callback<>{this, &Composition::refreshScreenShot});
        // An empty texture gives the image the body's size until the first real capture replaces
        // it.
        _capture->updateFrom(ResX::createEmptyTexture(), _shape.body.width, _shape.body.height);
        _capture->dirty = true;
    }
    // Index 0 puts the image below the veil and the edges, which are already there when refresh()
    // calls this.
    addChildAt(_capture->image, 0);
    if (andTweenBg) {
        tween(_capture->image).fromTo(prop::alpha, 0, 1).over(FADE_SECONDS);
    }
}

void Composition::removeBlurredBg() {
    if (_capture) {
        _capture->image->removeFromParent();
    }
}

void Composition::refreshScreenShot() {
    GpuStage& stage = GpuStage::instance();
    const double zoom = stage.stageWidth() / settingsContext().WIDTH;
    const Ref<Screen> start = ScreenController::current()->getScreenOfTypeName("StartScreen");

    // Without this the panel would appear in its own background. Both guards last until the
    // function returns, so the objects come back only after the capture is done.
    const KeptHidden panel(parent());
    const KeptHidden intro(start ? start->introLayer : nullptr);
    // The states are saved before all are switched off, so that restoreAll brings back the former
    // mix and does not simply switch everything on.
    const auto layers = TamselViewsStateHelper::saveAll();
    TamselViewsStateHelper::setAll(false);
    // What the open panel covers: a strip of the tablet's window as high as it, the phone's bottom band.
    const Size body = _shape.body;
    const Rect covered = _shape.edge == PanelShape::Edge::Top
                             ? Rect{_shape.shown.x * zoom, _shape.shown.y * zoom, body.width * zoom, body.height * zoom}
                             : Rect{0, 0, body.width * zoom, stage.stageHeight()};
    // Dividing by the zoom keeps the capture equally small on dense screens. A body 360 wide gives
    // 90 pixels at zoom 1, and at zoom 2 it covers 720 pixels, which at 0.125 are 90 again. Below
    // zoom 1 the scale stays at 0.25.
    const BlurOptions strip{.rect = covered, .scale = CAPTURE_SCALE / std::max(zoom, 1.0)};
    _capture->updateFrom(blurGpuContent(&stage, strip), _shape.body.width, _shape.body.height);
    TamselViewsStateHelper::restoreAll(layers);
}

}
