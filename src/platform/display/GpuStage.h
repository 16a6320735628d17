#pragma once

#include "platform/display/Stage.h"

#include <functional>

namespace quarrow::inline platform {

/// The root of the GPU scene. Its own area, `stageWidth` by `stageHeight`, is stretched over a viewport of the window.
class GpuStage final : public Stage {
public:
    using RootFactory = std::function<Ref<Sprite>()>;

    static GpuStage& instance();

    /// Sets the scene up, stopped and as large as the viewport, and puts the overlay on the classic stage. In a later
    /// task it sends CONTEXT_CREATED, then makes the scene's root and adds it.
    void launch(const Rect& viewport, RootFactory makeRoot);
    bool isLaunched() const { return _launched; }
    /// Whether the first CONTEXT_CREATED has been sent.
    bool hasContext() const { return _hasContext; }
    /// Empty until the root has been made.
    Ref<Sprite> sceneRoot() const { return _sceneRoot; }
    /// A sprite of the classic layer for what is shown over the scene.
    Ref<Sprite> overlay();

    /// While stopped the scene gets no frames, and its animation clock stands still. It runs until told otherwise.
    bool isRunning() const { return _running; }
    void start() { _running = true; }
    void stop() { _running = false; }

    using Stage::setStageSize;
    /// In window pixels.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    /// From the stage's units to window pixels.
    Matrix toWindow() const;

    Rgb color() const { return _color; }
    void setColor(Rgb color) { _color = color; }

    /// The stage itself takes a point of its area that nothing else takes; nothing takes one outside it.
    Ref<DisplayObject> hitTest(Point local, bool forTouch) override;

private:
    friend Maker;

    GpuStage() = default;

    Rect _viewport{0, 0, stageWidth(), stageHeight()};
    Rgb _color = 0;
    Ref<Sprite> _sceneRoot;
    Ref<Sprite> _overlay;
    bool _launched = false;
    bool _hasContext = false;
    bool _running = true;
};

}
