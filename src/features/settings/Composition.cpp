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

constexpr Size GLASS{360, 768};
constexpr double VEIL_ALPHA = 0.35;
constexpr double EDGE_X = 357;
constexpr double FADE_SECONDS = 0.3;
constexpr double CAPTURE_SCALE = 0.25;

/// Hides an object, if there is one, for as long as it lives.
class KeptHidden {
public:
    explicit KeptHidden(const Ref<DisplayObject>& object) : _object(object && object->visible() ? object : nullptr) {
        show(false);
    }
    ~KeptHidden() { show(true); }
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

void Composition::refresh() {
    removeBlurredBg();
    removeAndDisposeChildren();
    addChild(make<Quad>(GLASS.width, GLASS.height))->setAlpha(VEIL_ALPHA);

    const auto edge = addChild(toGpuImage("icon_panel_bar_vertical", Point{EDGE_X, 0}));
    const auto left = addChild(toGpuImage("icon_panel_bottom_bar_l"));
    left->setY(std::trunc(GLASS.height - left->height()));
    addChild(toGpuImage("icon_panel_bottom_bar_r", Point{left->width(), left->y()}));
    edge->setHeight(left->y());
    refreshBlurredBg();
}

void Composition::refreshBlurredBg(bool andTweenBg) {
    if (!_capture) {
        _capture = make<ScreenShot>(ScreenController::current(), Callback<>{this, &Composition::refreshScreenShot});
        _capture->updateFrom(ResX::createEmptyTexture(), GLASS.width, GLASS.height);
        _capture->dirty = true;
    }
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

    const KeptHidden panel(parent());
    const KeptHidden intro(start ? start->introLayer : nullptr);
    const auto layers = TamselViewsStateHelper::saveAll();
    TamselViewsStateHelper::setAll(false);
    const BlurOptions strip{.rect = Rect{0, 0, GLASS.width * zoom, stage.stageHeight()},
                            .scale = CAPTURE_SCALE / std::max(zoom, 1.0)};
    _capture->updateFrom(blurGpuContent(&stage, strip), GLASS.width, GLASS.height);
    TamselViewsStateHelper::restoreAll(layers);
}

}
