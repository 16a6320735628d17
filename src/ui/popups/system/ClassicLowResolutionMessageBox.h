#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline ui {

/// Recommends full screen on a narrow stage. Both buttons only hide it: its mediator makes the first do more.
class ClassicLowResolutionMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicLowResolutionMessageBox();

    /// Empty until the popup is built.
    Ref<DisplayObject> okBtn() const { return buttonAt(0); }
    Ref<DisplayObject> cancelBtn() const { return buttonAt(1); }

private:
    void onBuildMb() override;
    Ref<DisplayObject> buttonAt(int index) const;
};

}
