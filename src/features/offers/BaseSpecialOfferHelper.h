#pragma once

#include "features/offers/SpecialOfferInterfaces.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline features {

/// The base of a special offer: a pack sold for money from its own popup rather than from the bank. It may show only
/// on a quiet screen.
class BaseSpecialOfferHelper : public Object, public ISpecialOfferCondition {
public:
    /// A higher number is a more important offer.
    static constexpr int PRIORITY_REGULAR_PRMO = 5;
    static constexpr int PRIORITY_PERIODIC_OFFER = 4;
    static constexpr int PRIORITY_STARTER_PACK = 3;
    static constexpr int PRIORITY_NPP = 2;
    static constexpr int PRIORITY_SPONSORSHIP_PACK = 1;

    /// Where an offer is evaluated; no offer reads it.
    static constexpr int EVALUATE_FROM_LANDING = 0;
    static constexpr int EVALUATE_FROM_BANK = 1;
    static constexpr int EVALUATE_FROM_ICON = 2;

    void init() override {}
    void refresh() override {}
    void reroll() override {}
    /// Asks isAvailable first, whose side effects thus happen also while a popup is up, then for a quiet screen: no
    /// legendary pitch, no tutorial, nothing in the sequencer and no popup.
    bool isDisplayable(int context = 0) override;

    int offerPriority() const { return _offerPriority; }

protected:
    BaseSpecialOfferHelper(int offerPriority, const Ref<EventDispatcher>& dispatcher)
        : _offerPriority(offerPriority), _dispatcher(dispatcher) {}

    int _offerPriority;
    Weak<EventDispatcher> _dispatcher;
};

}
