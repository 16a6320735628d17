/*
 * Stands a closable popup in for an ad; closing it calls the finish callback.
 */
#include "features/ads/FakeAdsProvider.h"

#include "lumo/widgets/BuiltInPopup.h"
#include "platform/display/ClassicStage.h"

namespace quarrow::inline features {

bool FakeAdsProvider::showAd(int zone, const Callback<>& finishedCallback) {
    const auto popup = make<BuiltInPopup>(Size{SIZE, SIZE}, "Fake Desktop Ad\nzone: " + std::to_string(zone));
    popup->once(BuiltInPopup::CLOSE, this, [this, popup, finishedCallback] {
        popup->removeFromParent();
        // A later ad may have replaced _popup while this one was open; its reference must then
        // stay.
        if (_popup == popup) {
            _popup.reset();
        }
        if (finishedCallback) {
            finishedCallback();
        }
    });
    _popup = popup;
    popup->display(Ref<Sprite>(&ClassicStage::instance()));
    return true;
}

}
