#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline features {

class PeriodicOfferHelper;

/// Owns the special offers for the whole run (bean "specialOffersConditionsController"). The map asks them whether
/// they may show.
class SpecialOffersConditionsController : public Object {
public:
    SpecialOffersConditionsController();
    ~SpecialOffersConditionsController() override;

    void wire(Wiring& wiring) override;

    const Ref<PeriodicOfferHelper>& periodicOfferHelper() const { return _periodicOfferHelper; }

private:
    void postConstruct();

    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Ref<PeriodicOfferHelper> _periodicOfferHelper;
};

}
