/*
 * Launches the GPU scene and maps its units onto the window; sizes and overlay are set at once,
 * but the scene root comes with a posted task, so on a first launch sceneRoot is still empty when
 * launch returns.
 */
#include "platform/display/GpuStage.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"

namespace quarrow::inline platform {

GpuStage& GpuStage::instance() {
    return Runtime::get<GpuStage>();
}

void GpuStage::launch(const Rect& viewport, RootFactory makeRoot) {
    _launched = true;
    stop();
    setViewport(viewport);
    setStageSize(viewport.size());
    overlay();

    const auto createContext = [this, makeRoot = std::move(makeRoot)] {
        _hasContext = true;
        dispatch(DisplayEvent::CONTEXT_CREATED);
        _sceneRoot = makeRoot();
        // Index 0 puts the root beneath what listeners of CONTEXT_CREATED have added.
        addChildAt(_sceneRoot, 0);
    };
    MainLoop::instance().post({this, createContext});
}

Ref<Sprite> GpuStage::overlay() {
    if (!_overlay) {
        _overlay = ClassicStage::instance().addChild(make<Sprite>());
    }
    return _overlay;
}

Matrix GpuStage::toWindow() const {
    // A stage 400 wide in a viewport of 800 gives 2; one without size gives 1, which avoids a
    // division by zero.
    const auto ratio = [](double shown, double own) { return own > 0 ? shown / own : 1; };
    return {ratio(_viewport.width, stageWidth()),   0,           0,
            ratio(_viewport.height, stageHeight()), _viewport.x, _viewport.y};
}

Ref<DisplayObject> GpuStage::hitTest(Point local, bool forTouch) {
    if (!Rect{0, 0, stageWidth(), stageHeight()}.contains(local) || (forTouch && !(visible() && touchable()))) {
        return nullptr;
    }
    const auto hit = Stage::hitTest(local, forTouch);
    return hit ? hit : Ref<DisplayObject>(this);
}

}
