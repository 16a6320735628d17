/*
 * Answers whether the first-use period and its lessons are over, by combining the data store, the
 * quest levels from the engine and the user record. TutorialGate fills in the engine and the
 * record through facts(); until then, and while the store is not ready, the methods fall back to
 * fixed answers. The gems lesson's stage passes through updatePpTutoStateTo, which also clears a
 * setting once the lesson is done.
 */
#include "domain/tutorial/TutorialState.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/persistence/TamselDataStore.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {
namespace {

/// The levels at which the first-use period ends.
constexpr int MAIN_QUEST_END = 20;
constexpr int LEGENDARY_QUEST_END = 10;
constexpr int PHONE_END = 21;

constexpr int GEMS_TUTORIAL_LEVEL = 5;
constexpr int OLDEST_NEW_ACCOUNT_DAYS = 2;

int levelOf(int sagaId) {
    const auto& engine = TutorialState::facts().engine;
    return engine ? engine->questLevel(sagaId) : 0;
}

// Complains but does not stop the caller, which goes on with its own fallback: fueControlHeavy
// answers true, ppTutoRequired false, and isOOHPTutoDone goes by the account's age.
bool storeReady(const char* complaint) {
    if (!TamselDataStore::ready()) {
        warning(complaint);
    }
    return TamselDataStore::ready();
}

// ppTutoRequired and ppTutoDone look like plain queries, but through this they write to the store
// and may clear HP_FUE.
void adoptStageOfUserRecord() {
    if (const auto& user = TutorialState::facts().userInfo) {
        TutorialState::updatePpTutoStateTo(user->currencySwitched);
    }
}

bool storedStageIsDone() {
    // Stages beyond PP_TUTO_DONE count as done as well.
    return TamselDataStore::ready() && TamselDataStore::instance().ppTutoState() >= TutorialState::PP_TUTO_DONE;
}

}

TutorialState::Facts& TutorialState::facts() {
    return Runtime::get<Facts>();
}

bool TutorialState::EoFUE() {
    if (!facts().engine || !TamselDataStore::ready()) {
        return false;
    }
    TamselDataStore& store = TamselDataStore::instance();
    if (settingsContext().isSmartLayout) {
        return store.tutoHeavy() || levelOf(BoSaga::MAIN_SAGA_ID) >= PHONE_END;
    }
    // Any one of these ends the period: level 10 in the hard saga is enough even at level 19 in
    // the main one.
    return store.fuePeriodExpired() || store.tutoHeavy() || levelOf(BoSaga::MAIN_SAGA_ID) >= MAIN_QUEST_END ||
           levelOf(BoSaga::HARD_SAGA_ID) >= LEGENDARY_QUEST_END;
}

bool TutorialState::fueControlHeavy() {
    // The flag is tested again because EoFUE answers false without an engine, even when tutoHeavy
    // is set.
    return !storeReady("Attempting to check HP fue before data store is initialized!") ||
           (!EoFUE() && !TamselDataStore::instance().tutoHeavy());
}

bool TutorialState::phoneFirstUseEndedEarly() {
    // Below level 21 the phone layout's EoFUE can be true only through tutoHeavy, so that flag is
    // what this detects.
    return settingsContext().isSmartLayout && EoFUE() && levelOf(BoSaga::MAIN_SAGA_ID) < PHONE_END;
}

bool TutorialState::isOOHPTutoDone() {
    return (storeReady("Attempting to check HP fue completed before data store is initialized!") &&
            TamselDataStore::instance().tutoHeavy()) ||
           facts().accountAge > OLDEST_NEW_ACCOUNT_DAYS;
}

bool TutorialState::ppTutoRequired() {
    // These tests come before the stage is adopted, so a player who is not yet due leaves the
    // store untouched.
    if (!storeReady("Attempted to chack tuto pp completion before data store is available!") ||
        levelOf(BoSaga::MAIN_SAGA_ID) < GEMS_TUTORIAL_LEVEL || !EoFUE()) {
        return false;
    }
    adoptStageOfUserRecord();
    const auto& user = facts().userInfo;
    // On mobile an unfinished stage is enough; elsewhere the user record must exist and ask for
    // the lesson.
    return !storedStageIsDone() && (TamselConfig::instance().isMobile() || (user && user->ppTutoRequired()));
}

bool TutorialState::ppTutoDone() {
    // Adopts the stage even when EoFUE then makes the answer false.
    adoptStageOfUserRecord();
    const auto& user = facts().userInfo;
    return EoFUE() && (storedStageIsDone() || (user && user->ppTutoDone()));
}

void TutorialState::updatePpTutoStateTo(int stage) {
    if (TamselDataStore::ready()) {
        TamselDataStore::instance().setPpTutoState(stage);
    }
    // Reads the stage back from the store, so without a ready store the new stage is dropped and
    // HP_FUE keeps its value.
    if (storedStageIsDone()) {
        settingsContext().HP_FUE = false;
    }
}

// Without an engine this is false, and toForeGround does nothing.
bool TutorialState::isActive() {
    return facts().engine && facts().engine->active();
}

void TutorialState::toForeGround() {
    if (facts().engine) {
        facts().engine->tutoLayerToForeground();
    }
}

}
