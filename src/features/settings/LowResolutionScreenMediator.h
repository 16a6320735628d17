#pragma once

#include "platform/inject/Injected.h"

namespace quarrow::inline ui {
class ClassicLowResolutionMessageBox;
}

namespace quarrow::inline features {

class FullScreenController;

/// Has the window's size checked at the first screen, and makes the recommendation's button go to full screen.
class LowResolutionScreenMediator : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void popupAdded(const Ref<ClassicLowResolutionMessageBox>& popup);
    void popupRemoved(const Ref<ClassicLowResolutionMessageBox>& popup);

    Injected<FullScreenController> _fullScreenController;
};

}
