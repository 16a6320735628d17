#pragma once

#include "features/offers/BaseIconBarController.h"

namespace quarrow::inline lumo {
struct MessageBoxEvent;
}

namespace quarrow::inline features {

class SponsorshipState;

/// The side bar of the map menu: the removal of the ads, or else the starter pack, each opening its popup. The web
/// layout's bar offers instead, each on its own, a gem sale, the starter pack and free boosters for a video.
class IconBarController : public BaseIconBarController {
public:
    /// The offers of the web layout's bar that are due.
    struct WebOffers {
        bool promotion = false;
        bool starterPack = false;
        bool videoOffer = false;
    };

    using BaseIconBarController::BaseIconBarController;

    void init(const Ref<SessionModel>& sessionModel) override;
    void dispose() override;

    /// With an icon, takes it off first; without, it is being called back once the store's products are known.
    void noadsHandler(const Ref<SideIcon>& icon);
    void starterHandler(const Ref<SideIcon>& icon);
    /// Opens the bank, unless it is open; the sale's icon may come back once the bank has gone.
    void promoHandler(const Ref<SideIcon>& icon);
    void videoOfferHandler(const Ref<SideIcon>& icon);

protected:
    void onConstructHelpers() override;
    int createIcons() override;
    virtual WebOffers webOffersDue() const;

private:
    int createTabletIcons();
    int createWebIcons();
    bool isDue(int offer) const { return !isShown(offer) && !isUsed(offer); }
    Ref<SideIcon> starterPackIcon();
    void onNoAdsHidden(const MessageBoxEvent& event);
    void onStarterPackHidden(const MessageBoxEvent& event);
    void onPromoBankHidden(const MessageBoxEvent& event);

    Ref<SponsorshipState> _sponsorship;
};

}
