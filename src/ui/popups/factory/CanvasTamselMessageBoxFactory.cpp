/*
 * Looks up the builder registered for a type id, runs it on the request and attaches the cleanup
 * to the popup. The base class calls this for whatever it is asked to show, and does the showing
 * itself.
 */
#include "ui/popups/factory/CanvasTamselMessageBoxFactory.h"

#include "lumo/errors/Warning.h"

namespace quarrow::inline ui {

void CanvasTamselMessageBoxFactory::construct() {
    BaseTamselMessageBoxFactory::construct();
    // Registered for Object, so any request gets through here; instantiateThrobber() checks the
    // class.
    registerType<Object>(TamselMessageBoxTypes::TYPE_THROBBER,
                         [this](const Ref<Object>& request) { return instantiateThrobber(request); });
}

Ref<IMessageBox> CanvasTamselMessageBoxFactory::createMessageBox(std::string_view type, const Ref<Object>& request,
                                                                 const MessageBoxCleanup& cleanup) {
    const auto builder = _builders.find(type);
    if (builder == _builders.end()) {
        warning("Unkown MB type: " + std::string(type));
        return nullptr;
    }
    const Ref<MessageBox> popup = builder->second(request);
    // When a builder finds no popup due, the cleanup is not attached and so does not run.
    if (popup) {
        setupMBInstance(*popup, cleanup);
    }
    return popup;
}

bool CanvasTamselMessageBoxFactory::currentForceDisplayValue(std::string_view type) const {
    return isPurchaseResult(type) || BaseTamselMessageBoxFactory::currentForceDisplayValue(type) ||
           (isSpecialOfferQueued && isSpecialOfferQueued());
}

}
