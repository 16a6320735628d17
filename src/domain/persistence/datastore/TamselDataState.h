/*
 * Builds the concrete tree. The member initialisers add nodes, which the tree owns, and keep typed
 * references to them, so setting a value through a member changes what is saved. Initialisers run
 * in declaration order: a container must be declared before the members that add to it. A name may
 * be added only once per container.
 */
#pragma once

#include "domain/persistence/datastore/AccuracyInfo.h"
#include "domain/persistence/datastore/DataState.h"
#include "domain/persistence/datastore/LandingUids.h"
#include "domain/persistence/datastore/VelocityInfo.h"

namespace quarrow::inline domain {

/// The game's persisted flags and counters, with their keys and defaults.
class TamselDataState : public DataState {
public:
    TamselDataState();

    // The constructor makes this container Local, which covers everything below it: fb is saved as
    // "m.fb" in the "l" group although its leaf is a maximum.
    DataContainer& mobile = add<DataContainer>("m");
    DataMaxBoolean& mobileFbConnected = mobile.add<DataMaxBoolean>("fb");
    // Its path is "m.version", so it does not collide with the "version" key at the root of the
    // saved form.
    DataString& mobileVersion = mobile.add<DataString>("version");
    DataUnsigned& mobileGatingNotifTs = mobile.add<DataUnsigned>("gnotifts");
    DataInt& mobileGatingNotifId = mobile.add<DataInt>("gnotifid");
    // Starting at -1 lets an id of 0 still count as growth.
    DataMaxInt& mobilePeriodicOfferId = mobile.add<DataMaxInt>("poi", -1);
    DataMaxBoolean& boughtVGNoAds = mobile.add<DataMaxBoolean>("vgnoads");

    DataMaxInt& ipadPpBought = add<DataMaxInt>("ipadppb");
    DataMinBoolean& starterPackAvailable = add<DataMinBoolean>("spa");
    DataMaxInt& periodicOfferId = add<DataMaxInt>("poi", -1);
    DataMaxInt& nppDisplayCount = add<DataMaxInt>("nppdc");
    DataMaxInt& adsDisplayCount = add<DataMaxInt>("adc");

    DataAccuracy& skills = add<DataAccuracy>("skills");
    DataVelocity& velocity = add<DataVelocity>("v");

    DataContainer& firstUse = add<DataContainer>("fue");
    DataMaxBoolean& fuePeriodExpired = firstUse.add<DataMaxBoolean>("fexp");
    DataMaxInt& ppTutoState = firstUse.add<DataMaxInt>("fpptuto");

    DataMaxInt& bonusTutoStage = add<DataMaxInt>("bt", -1);
    // The dot is part of the name: this is a direct child of the root, not of a "tuto" container.
    DataMaxInt& legendaryTutoCount = add<DataMaxInt>("tuto.legCount", -1);
    DataMaxInt& legendaryTutoMapOffset = add<DataMaxInt>("tuto.legMapOffset", -1);
    DataMaxBoolean& tutoEnd = add<DataMaxBoolean>("tuto.end");
    DataMaxBoolean& tutoHeavy = add<DataMaxBoolean>("tuto.heavy");
    DataMaxBoolean& tutoTrap = add<DataMaxBoolean>("tuto.trap");
    DataMaxBoolean& tutoDoober = add<DataMaxBoolean>("tuto.doober");
    DataMaxBoolean& tutoSwipe = add<DataMaxBoolean>("tuto.swipe");
    DataMaxBoolean& hintCrossToolDone = add<DataMaxBoolean>("hint.ct");
    /// The phone layout's only.
    DataMaxBoolean* tutoPoison = nullptr;

    /// Epoch seconds. The earliest ever seen stays.
    DataMinInt& installDate;
    LandingUids& reengagedUids = add<LandingUids>("id");
};

}
