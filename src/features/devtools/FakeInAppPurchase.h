#pragma once

#include "domain/store/IInAppPurchase.h"
#include "platform/display/Stage.h"

namespace quarrow::inline features {

/// The store of a developer's desktop: every request shows a panel on which "success" or "failure" answers it, with
/// made-up product details and receipts. Restores and owned purchases are not simulated.
class FakeInAppPurchase final : public IInAppPurchase {
public:
    explicit FakeInAppPurchase(const Ref<Stage>& stage) : _stage(stage) {}

    void init(const std::string& /*key*/) override {}
    void makePurchase(const std::string& productId, bool consumable, const PurchaseContext& context,
                      const std::string& tag) override;
    void getProductsInfo(const ProductIds& productIds) override;
    void getPurchases(const ProductIds& productIds, const ProductIds& furtherIds) override;
    void restorePurchases() override;
    void fetchOwnedProducts() override {}
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;
    void triggerTimeout() override;
    bool isSimulator() const override { return true; }

    void createConfirmPanel(const std::string& title, const Callback<>& success, const Callback<>& failure);

    /// The price that the simulator gives the product at that position of a request.
    static double fakePrice(std::size_t position);
    static std::string priceText(double price);

private:
    void hidePanel();
    void sendDetails();

    Weak<Stage> _stage;
    std::optional<std::string> _productId;
    /// The orders approved in this run.
    int _orders = 0;
    std::optional<ProductIds> _productIds;
    Ref<Sprite> _layer;
};

}
