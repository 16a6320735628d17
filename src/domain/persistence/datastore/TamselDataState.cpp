/*
 * Completes the tree begun by the header's initialisers with the nodes that depend on settings or
 * have no member.
 */
#include "domain/persistence/datastore/TamselDataState.h"

#include "domain/persistence/datastore/DataArray.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline domain {

// A new tree starts with the current time; loading a stored earlier date then replaces it, as the
// leaf is a minimum.
TamselDataState::TamselDataState() : installDate(add<DataMinInt>("idate", toInt32(Time::universal()))) {
    mobile.mergeStrategy = MergeStrategy::Local;
    if (settingsContext().isSmartLayout) {
        tutoPoison = &add<DataMaxBoolean>("tuto.poison");
    }

    for (const char* name : {"tuto.fullscreen", "tv", "prompt_like"}) {
        add<DataBoolean>(name).mergeStrategy = MergeStrategy::NeverSaved;
    }
    add<DataFirstTime>("firstTimes", *this);
    add<DataVector<DataArray>>("landingUids").mergeStrategy = MergeStrategy::NeverSaved;
}

}
