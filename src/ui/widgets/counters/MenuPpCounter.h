#pragma once

#include "platform/inject/Injected.h"
#include "ui/widgets/counters/BaseMenuCounter.h"

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline ui {

/// The gems: their number in the bar. A tap opens the bank. It starts hidden until the gems tutorial is done.
class MenuPpCounter : public BaseMenuCounter {
public:
    explicit MenuPpCounter(bool useReducedMode = false, bool useCompactMode = false, int maxPp = -1);

    void wire(Wiring& wiring) override;

    /// Also decides whether more gems can be bought, so set the maximum first.
    void setValue(int value) override;
    void setInfoText(std::string text) override;

protected:
    Ref<SpritePictoButton> barIcon() const override;
    void triggerRefillMb() override;
    bool checkDisplayCondition() const override { return !_isInTransition; }
    double frameMidW() const override;
    double barTextW() const override;

private:
    void onPopupRemoved(const MessageBoxManagerEvent& event);
    void endRequest();

    Injected<EventDispatcher> _dispatcher;
    /// From the request for the bank until it has closed, or failed to open.
    bool _isInTransition = false;
};

}
