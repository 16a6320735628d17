#pragma once

#include "features/settings/PanelShape.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline ui {
class ScreenShot;
}

namespace quarrow::inline features {

/// The background of the settings panel: frosted glass over the strip of the screen behind it, and its edges.
class Composition : public Sprite {
public:
    void refresh(const PanelShape& shape);
    /// Shows the blurred capture, which is taken once for each screen.
    void refreshBlurredBg(bool andTweenBg = true);
    void removeBlurredBg();

private:
    void refreshScreenShot();

    void addSideEdges();
    void addTopEdge();

    PanelShape _shape;
    Ref<ScreenShot> _capture;
};

}
