#pragma once

#include "features/offers/BaseIconBarController.h"

namespace quarrow::inline domain {
class ProgressController;
}

namespace quarrow::inline lumo {
struct MessageBoxEvent;
}

namespace quarrow::inline features {

class StarterPackPurchaseHelper;

/// The offer icon of the phone's selector: the removal of the ads once, or else the starter pack with its discount,
/// each opening its popup.
class SmartIconBarController final : public BaseIconBarController {
public:
    static constexpr int NO_ADS_PRIORITY = 4;
    static constexpr int STARTER_PACK_PRIORITY = 3;

    SmartIconBarController(const Ref<Sprite>& root, const Ref<EventDispatcher>& dispatcher,
                           const Ref<ProgressController>& progress, double yOffset = 0);

    void init(const Ref<SessionModel>& sessionModel) override;
    void dispose() override;

    /// With an icon, takes it off first; without, it is being called back once the store's products are known.
    void noadsHandler(const Ref<SideIcon>& icon);
    void starterHandler(const Ref<SideIcon>& icon);

protected:
    int createIcons() override;

private:
    bool starterPackAvailable() const;
    void onOfferHidden(const MessageBoxEvent& event);

    Weak<ProgressController> _pc;
    Ref<StarterPackPurchaseHelper> _spPurchaseHelper;
};

}
