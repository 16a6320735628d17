#pragma once

#include "ui/popups/factory/BaseTamselMessageBoxFactory.h"

#include <map>

namespace quarrow::inline ui {

/// The factory of every edition. It builds the please-wait popup itself; the application registers the others.
class CanvasTamselMessageBoxFactory final : public BaseTamselMessageBoxFactory {
public:
    explicit CanvasTamselMessageBoxFactory(const Ref<EventDispatcher>& dispatcher)
        : BaseTamselMessageBoxFactory(dispatcher) {}

    /// `build` takes a Ref<Request> and gives the popup, or nothing when none is due.
    template <class Request, class Build>
    void registerType(std::string_view type, Build build) {
        _builders[std::string(type)] = [build](const Ref<Object>& request) -> Ref<MessageBox> {
            return build(requestAs<Request>(request));
        };
    }

    Ref<IMessageBox> createMessageBox(std::string_view type, const Ref<Object>& request,
                                      const MessageBoxCleanup& cleanup = {}) override;

    /// While a special offer is in a queue, whatever is asked for shows at once.
    std::function<bool()> isSpecialOfferQueued;

private:
    void construct() override;
    bool currentForceDisplayValue(std::string_view type) const override;

    std::map<std::string, std::function<Ref<MessageBox>(const Ref<Object>&)>, std::less<>> _builders;
};

}
