#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

class StarterPackPurchaseHelper;

/// The texts and picture of the starter pack popup, from the pack chosen for the player.
class StarterPackFormater final : public PictoLoaderFormater {
public:
    static constexpr std::string_view EXT_FNAME = "mb_64_starter_pack";
    static constexpr std::string_view EXT_FNAME_GEN = "mb_64_starter_pack_generic";
    static constexpr int PICTURE_WIDTH = 510;
    static constexpr int PICTURE_HEIGHT = 250;

    explicit StarterPackFormater(const Ref<StarterPackPurchaseHelper>& helper);

    std::string title() const override;
    std::string description() const override;
    /// The store's price of the starter pack product.
    std::string priceStr() const;

    /// "%1 + %2 FREE Boosters (%3)", or the gems alone.
    static std::string contentOf(const Ref<StarterPackPurchaseHelper>& helper);

private:
    Ref<StarterPackPurchaseHelper> _helper;
};

/// Sells the starter pack at the store's price. It stays open while the purchase runs, and closes on its success.
class ClassicStarterPackLandingMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicStarterPackLandingMessageBox(const Ref<StarterPackPurchaseHelper>& helper);

    void wire(Wiring& wiring) override;
    bool hide() override;

    /// Buy has not been pressed.
    bool isCancelled() const { return _isCancelled; }
    const Ref<StarterPackPurchaseHelper>& purchaseHelper() const { return _purchaseHelper; }

    /// Set by an opener when the player asked for the popup; closing it then counts as no refusal.
    bool userTriggered = false;

private:
    void construct() override;
    void onPreBuildButtons() override;
    void onBuy();
    void onCloseOffer();

    Ref<StarterPackPurchaseHelper> _purchaseHelper;
    Ref<Sprite> _buyButton;
    bool _isCancelled = true;
    Injected<EventDispatcher> _dispatcher;
};

}
