/*
 * Carries the console's A/B choices between the live tests and one JSON object in the local store,
 * which maps a test's id to its letter. The object is written whole each time, so what save leaves
 * out is gone from the store, and load applies it to the tests again.
 */
#include "features/devtools/SmartABTestOverridesUpdater.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/SOManager.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features::SmartABTestOverridesUpdater {
namespace {

Ref<LocalStore> settings() {
    return SOManager::getLocal(LocalSettings::STORE_NAME, LocalSettings::STORE_PATH);
}

void store(const Json& overrides) {
    if (const Ref<LocalStore> local = settings()) {
        local->set(AB_OVERRIDE_DATA, overrides);
        SOManager::flush(local);
    }
}

}

void load() {
    const Ref<LocalStore> local = settings();
    // Covers a store that has no overrides yet, where there is nothing to apply.
    if (!local || !local->get(AB_OVERRIDE_DATA).is_object()) {
        return;
    }
    for (const auto& [id, letter] : local->get(AB_OVERRIDE_DATA).items()) {
        // A value that is not a string is skipped, as get<std::string> would throw on it.
        if (const Ref<ABTestInfo> test = TamselABTests::getAB(id, true); test && letter.is_string()) {
            test->overrideCondition(letter.get<std::string>());
        }
    }
}

void save() {
    Json overrides = Json::object();
    for (const std::string& name : TamselConfig::instance().allABTestNames()) {
        if (const Ref<ABTestInfo> test = TamselConfig::instance().getABTestInfo(name)) {
            overrides[name] = test->condition();
        }
    }
    store(overrides);
}

void reset() {
    store(Json::object());
    for (const std::string& name : TamselConfig::instance().allABTestNames()) {
        if (const Ref<ABTestInfo> test = TamselConfig::instance().getABTestInfo(name)) {
            test->resetOverrides();
        }
    }
    // The tests have their own letters back by now, so the store ends up holding those instead of
    // the empty object.
    save();
}

}
