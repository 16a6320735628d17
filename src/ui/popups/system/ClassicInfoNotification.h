/*
 * Starts its timer once the backdrop is there, if the popup is still showing, and ends through the
 * same hide() for a tap and for the time-out.
 */
#pragma once

#include "platform/core/Timer.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/ConfirmContentFormater.h"

namespace quarrow::inline ui {

/// A short notice that goes at any tap, or after a delay that counts from its backdrop's appearance.
class ClassicInfoNotification : public ClassicInfoMessageBox {
public:
    ClassicInfoNotification(const Ref<BaseContentFormater>& formater, double delayMs)
        : ClassicInfoMessageBox(formater), _delayMs(delayMs) {}
    ClassicInfoNotification(const std::string& notice, double delayMs)
        : ClassicInfoNotification(make<ConfirmContentFormater>(notice), delayMs) {}

    bool hide() override;
    void dispose() override;

protected:
    void onOpaqueBgDisplayed() override;
    void onKillEvent(Event& event) override;
    double getDisplayObjectHeight(const Ref<DisplayObject>& element) const override;
    // On mobile, tries the default font size plus 5, then one less each time until the text fits:
    // from 20 it tries 25, 24, 23.
    void updateDescription(const Ref<TextField>& field, const std::string& text) override;
    void resizeFrameTo(double width, double height) override;

private:
    double _delayMs;
    // Dropped by hide() and dispose(), so it cannot fire later.
    Ref<Timer> _delayTimer;
};

}
