/*
 * Creates the periodic offer's helper once injection is done, since the helper takes both injected
 * objects. Until postConstruct() has run, periodicOfferHelper() is empty.
 */
#include "features/offers/SpecialOffersConditionsController.h"

#include "domain/session/SessionModel.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

// Defined here, where PeriodicOfferHelper is a complete type; the header only declares it.
SpecialOffersConditionsController::SpecialOffersConditionsController() = default;
SpecialOffersConditionsController::~SpecialOffersConditionsController() = default;

void SpecialOffersConditionsController::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_sessionModel, "sessionModel");
    wiring.postConstruct(&SpecialOffersConditionsController::postConstruct);
}

void SpecialOffersConditionsController::postConstruct() {
    _periodicOfferHelper = make<PeriodicOfferHelper>(_dispatcher, _sessionModel);
}

}
