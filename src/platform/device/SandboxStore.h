#pragma once

#include "platform/device/StoreService.h"

namespace quarrow::inline platform {

/// The desktop's store, which takes no money. It keeps unconfirmed purchases, and what is owned for ever, across runs.
class SandboxStore final : public StoreService {
public:
    enum class Policy {
        Approve,
        Cancel,
        /// Purchases get no answer.
        Ignore,
        /// Purchases wait for answerHeld(), which may come after the game has given up waiting, as a real store's
        /// answer can.
        Hold,
        /// Nothing gets an answer.
        Unreachable
    };

    static constexpr double ANSWER_MS = 100;

    static SandboxStore& instance();

    /// How the requests made from now on are answered.
    void setPolicy(Policy policy) { _policy = policy; }
    /// Answers the oldest purchase that the Hold policy keeps waiting, or the newest, as a sale or a refusal; false
    /// when none waits.
    bool answerHeld(bool approve, bool newest = false);
    /// The product ids of the purchases that the Hold policy keeps waiting, oldest first.
    std::vector<std::string> heldProducts() const;
    /// The product ids of the purchases that wait for their confirmation, oldest first.
    std::vector<std::string> unconfirmedProducts() const;
    /// The product id of every order, the first order first.
    std::vector<std::string> soldProducts() const;

    void init(const std::string& key, bool debug) override;
    void getProductsInfo(const std::vector<std::string>& productIds) override;
    void makePurchase(const std::string& productId, const std::string& tag) override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;
    void restoreTransactions() override;
    void restoreWithStalledCheck() override;
    void fetchOwnedProducts() override;

private:
    friend Maker;

    SandboxStore() = default;

    struct Asked {
        std::string productId;
        std::string tag;
    };

    void answer(const std::function<void()>& send);
    void answerPurchase(const Asked& asked, bool approve);
    void sell(const Asked& asked, bool consumable);
    void sendUnconfirmed();

    Policy _policy = Policy::Approve;
    /// The purchases that the Hold policy keeps waiting, oldest first.
    std::vector<Asked> _held;
};

}
