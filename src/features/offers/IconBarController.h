#pragma once

#include "features/offers/BaseIconBarController.h"

namespace quarrow::inline lumo {
struct MessageBoxEvent;
}

namespace quarrow::inline features {

class SponsorshipState;

/// The side bar of the map menu: the removal of the ads, or else the starter pack, each opening its popup.
class IconBarController final : public BaseIconBarController {
public:
    using BaseIconBarController::BaseIconBarController;

    void init(const Ref<SessionModel>& sessionModel) override;
    void dispose() override;

    /// With an icon, takes it off first; without, it is being called back once the store's products are known.
    void noadsHandler(const Ref<SideIcon>& icon);
    void starterHandler(const Ref<SideIcon>& icon);

protected:
    void onConstructHelpers() override;
    int createIcons() override;

private:
    void onNoAdsHidden(const MessageBoxEvent& event);
    void onStarterPackHidden(const MessageBoxEvent& event);

    Ref<SponsorshipState> _sponsorship;
};

}
