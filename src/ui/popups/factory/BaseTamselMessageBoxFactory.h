#pragma once

#include "lumo/errors/Error.h"
#include "lumo/messagebox/MessageBox.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"

namespace quarrow::inline ui {

/// Shows the popups that are asked for by type id, at once or through the sequencer. Any popup that it shows closes
/// the please-wait popup that it showed last, unless its request keeps the wait.
class BaseTamselMessageBoxFactory : public Object, public IMessageBoxFactory {
public:
    Ref<IMessageBox> createAndDisplayMessageBox(std::string_view type, const Ref<Object>& request,
                                                const MessageBoxCleanup& cleanup = {}) override;

    /// Runs at each purchase result, to forget which starter pack was being bought.
    Callback<> clearDisplayHelpers;

protected:
    /// Answers the DisplayMessageBoxEvents of the dispatcher.
    explicit BaseTamselMessageBoxFactory(const Ref<EventDispatcher>& dispatcher) : _dispatcher(dispatcher) {}
    void construct() override;

    /// Throws for a request of another class.
    template <class Request>
    static Ref<Request> requestAs(const Ref<Object>& request) {
        if (request && !request.is<Request>()) {
            throw Error("A " + request->className() + " is not a " + classNameOf(typeid(Request)));
        }
        return request.as<Request>();
    }

    /// Whether a popup of that type passes the sequencer by.
    virtual bool currentForceDisplayValue(std::string_view type) const;
    static bool isPurchaseResult(std::string_view type);
    Ref<MessageBox> instantiateThrobber(const Ref<Object>& request);
    static void setupMBInstance(MessageBox& popup, const MessageBoxCleanup& cleanup);
    void disposeThrobber();

private:
    void onRequest(const DisplayMessageBoxEvent& event);

    Weak<EventDispatcher> _dispatcher;
    Weak<MessageBox> _pwait;
};

}
