/*
 * Decides when to pitch the legendary quest and carries out the player's answer.
 * checkLegendaryTuto gathers progress and skill into LegendaryFigures, lets mainQuestPitch or
 * legendaryQuestPitch draw from them, and returns a pitch number without opening anything. Once a
 * pitch's message box is up, pitchSagaAdded sets _hasPitched, which makes further checks return
 * NO_PITCH. When the box goes, pitchSagaRemoved hands an acceptance to startLegendaryTuto, which
 * runs a lesson or changes the saga directly.
 */
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/persistence/datastore/AccuracyInfo.h"
#include "domain/persistence/datastore/VelocityInfo.h"
#include "domain/player/GameModel.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/MapState.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "features/map/MapMenuScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicPitchSagaMessageBox.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuDisplayCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <array>

// The lessons that pitch the legendary quest, and lead to it.

namespace quarrow::inline features {
namespace {

// The pitches.
constexpr int URGENT_EARLY_PITCH = 0;
constexpr int EARLY_PITCH = 1;
constexpr int PERIODIC_PITCHING = 2;
constexpr int PERIODIC_INSIST = 3;
constexpr int DONT_FORGET_LEGENDARY_1 = 4;
constexpr int DONT_FORGET_LEGENDARY_2 = 5;
constexpr int MAIN_QUEST_FINISHED_1 = 6;
// This pitch and the next come from legendaryQuestPitch, for a player already on the legendary
// quest; those above come from mainQuestPitch.
constexpr int BAD_PLAYER_START_LEGENDARY = 10;
constexpr int AVG_PLAYER_FORGOT_MAIN = 11;

constexpr double VELOCITY_ORIGIN = 0.9623;
constexpr double VELOCITY_STEP = 0.32;

constexpr int TUTO_LAYOUT_PITCH = ITutorialLayer::LAYOUT_PITCH_TOP;
constexpr int TUTO_LAYOUT_PITCH_DESKTOP = ITutorialLayer::LAYOUT_PITCH_NORMAL;

/// The line of the lesson that the engine builds itself.
constexpr std::string_view MENU_HINT =
    N_("The menu button leads to the Legendary Quest. It is a real challenge, for seasoned explorers!");

}

// Main quest pitches need a success just before, legendary quest pitches the absence of one; the
// other two pairings give NO_PITCH. Having no current saga counts as not being on the legendary
// quest.
int TutorialController::checkLegendaryTuto(bool afterSuccess) {
    TamselDataStore& store = TamselDataStore::instance();
    const MapState& maps = _progressController->map();
    const SeasonState& seasons = _progressController->season();
    const int completed = maps.completeCountBySaga(BoSaga::MAIN_SAGA_ID);
    if (store.legendaryTutoCount() == -1) {
        store.setLegendaryTutoCount(0);
    }
    // The first check takes the maps completed so far as its zero point: with 40 then and 43 now,
    // legendaryFigures receives 3. Both stored values are set up before the _hasPitched test, so
    // they are recorded even when no pitch may follow.
    if (store.legendaryTutoMapOffset() == -1) {
        store.setLegendaryTutoMapOffset(completed);
    }
    if (_hasPitched) {
        return NO_PITCH;
    }
    const LegendaryFigures figures = legendaryFigures(completed - store.legendaryTutoMapOffset());
    const Ref<BoSaga> saga = _gameModel->currentSaga();
    const bool onLegendary = saga && saga->id() == BoSaga::HARD_SAGA_ID;
    int pitch = NO_PITCH;
    if (!onLegendary && afterSuccess) {
        pitch = mainQuestPitch(figures);
        const Ref<BoMap> last =
            seasons.lastUnlockedMapOfSagaFromAllSeasons(SeasonState::sagaIdToSaga(BoSaga::HARD_SAGA_ID));
        // A pitch is dropped when the last unlocked legendary map is already complete, and the
        // drop is logged. Compare with NO_PITCH rather than testing for truth, because
        // URGENT_EARLY_PITCH is 0.
        if (pitch != NO_PITCH && last && maps.isComplete(last)) {
            log("gated", "legpitch_" + std::string(make<PitchSagaFormater>(pitch)->logId()));
            pitch = NO_PITCH;
        }
    } else if (onLegendary && !afterSuccess) {
        pitch = legendaryQuestPitch(figures);
    }
    return pitch;
}

// Takes one snapshot of the player, so that all the rules of a check judge the same numbers. M and
// L are one more than the global step index in the main and the legendary saga; E and F are whole
// percentages, cut down.
TutorialController::LegendaryFigures TutorialController::legendaryFigures(int mapsSincePitching) const {
    const TamselDataStore& store = TamselDataStore::instance();
    const SeasonState& seasons = _progressController->season();
    const Ref<BoSaga> main = SeasonState::sagaIdToSaga(BoSaga::MAIN_SAGA_ID);
    const Ref<BoSaga> legendary = SeasonState::sagaIdToSaga(BoSaga::HARD_SAGA_ID);
    const auto& allSeasons = StaticData::instance().seasons().getSeasons();
    // With no season at all, lastSeason is null and both mainDone and legDone are false.
    const Ref<BoSeason> lastSeason = allSeasons.empty() ? nullptr : allSeasons.back();
    LegendaryFigures figures;
    figures.n = store.legendaryTutoCount();
    figures.m = mapsSincePitching;
    figures.M = seasons.globalStepIndexOfAllSeasons(main) + 1;
    figures.L = seasons.globalStepIndexOfAllSeasons(legendary) + 1;
    figures.mainDone = lastSeason && seasons.isSeasonAvailablePartComplete(main, lastSeason);
    figures.legDone = lastSeason && seasons.isSeasonAvailablePartComplete(legendary, lastSeason);
    figures.E = static_cast<int>(store.mainAccuracy().efficiency() * 100);
    figures.F = static_cast<int>(store.legendaryAccuracy().efficiency() * 100);
    const double velocity = store.velocity().value();
    // The cast cuts toward zero, so a velocity less than one step from the origin on either side
    // gives 4. Two steps above or more give 6, three below or more give 1.
    figures.s = std::max(1, std::min(6, static_cast<int>((velocity - VELOCITY_ORIGIN) / VELOCITY_STEP) + 4));
    const Ref<TuningController> tuning = _sessionModel->tuningController();
    // The thresholds in the pitch rules apply to the shifted code: t >= 6 means a tuning code of 8
    // or more. Without a tuning controller t is -2, which fails every skill test for the main
    // quest pitches.
    figures.t = (tuning ? tuning->tuningCode() : 0) - 2;
    return figures;
}

int TutorialController::mainQuestPitch(const LegendaryFigures& f) const {
    const bool strong = f.t >= 7 || (f.t >= 6 && f.s >= 5) || (f.t >= 5 && f.s >= 6);
    struct Row {
        bool holds;
        int pitch;
        double probability;
    };
    // Order matters, since the first row that holds decides. With m at 3, a count n up to 6 can
    // match PERIODIC_PITCHING, so PERIODIC_INSIST is left with 7 to 12. In the same way
    // DONT_FORGET_LEGENDARY_2 gets only counts that are above m.
    const std::array rows{
        Row{f.n <= 0 && f.L <= 1 && f.M > 20 && (f.t >= 6 || (f.t == 5 && f.s >= 5)), URGENT_EARLY_PITCH, 1},
        Row{f.n <= 0 && f.L <= 2 && f.M > 25 && (f.t >= 5 || (f.t >= 4 && f.s >= 5) || (f.t >= 3 && f.E >= 70)),
            EARLY_PITCH, 1},
        Row{f.n <= 2 * f.m && f.L <= 2 && f.M > 31 && (f.t >= 5 || (f.t >= 4 && f.s >= 5) || (f.t >= 2 && f.E >= 70)),
            PERIODIC_PITCHING, 0.5},
        Row{f.n <= 4 * f.m && f.L <= 2 && f.M > 31 && (f.t >= 6 || (f.t >= 5 && f.s >= 5)), PERIODIC_INSIST, 0.5},
        Row{f.n <= f.m && f.L <= f.M - 20 && f.M > 31 && strong, DONT_FORGET_LEGENDARY_1, 0.5},
        Row{f.n <= 3 * f.m && f.L <= f.M - 60 && f.M > 31 && strong, DONT_FORGET_LEGENDARY_2, 0.33},
        Row{f.L <= 15 && f.mainDone, MAIN_QUEST_FINISHED_1, 0.5},
    };
    for (const Row& row : rows) {
        if (row.holds) {
            // A lost draw ends the search: neither the later rows nor the fallback below get a
            // try.
            return randomUnit() < row.probability ? row.pitch : NO_PITCH;
        }
    }
    // Reached with mainDone only when L is above 15, because the last row catches the lower
    // values.
    if (!f.legDone && f.mainDone && randomUnit() < 0.25) {
        return MAIN_QUEST_FINISHED_1;
    }
    return NO_PITCH;
}

int TutorialController::legendaryQuestPitch(const LegendaryFigures& f) const {
    // This case decides alone once it holds; a lost draw does not go on to the next one, even if L
    // >= M as well.
    if (f.t <= 2 && f.F <= 60 && f.M <= 270 && f.L >= 2 && f.L <= 5) {
        return randomUnit() < 0.5 ? BAD_PLAYER_START_LEGENDARY : NO_PITCH;
    }
    if (f.t <= 3 && f.F <= 60 && f.L >= f.M && randomUnit() < 0.2) {
        return AVG_PLAYER_FORGOT_MAIN;
    }
    return NO_PITCH;
}

void TutorialController::pitchSagaAdded(const Ref<ClassicPitchSagaMessageBox>& popup) {
    _hasPitched = true;
    log("prompt", "legpitch_" + std::string(popup->formater()->logId()));
}

void TutorialController::pitchSagaRemoved(const Ref<ClassicPitchSagaMessageBox>& popup) {
    const Ref<PitchSagaFormater> formater = popup->formater();
    const std::string logId(formater->logId());
    if (popup->ok()) {
        startLegendaryTuto(logId, formater->isRescue());
    }
    // A rescue starts no script, so its outcome is logged here.
    if (formater->isRescue()) {
        log(popup->ok() ? "end" : "skip", "legpitch_" + logId);
    }
}

// Closes any running script before acting. A rescue leads back to the main saga; otherwise stored
// counts below 2 get the lesson, and from 2 on the player goes straight to the legendary map
// selector. Returns whether a script is active at the end, which is not the same as whether the
// saga changed.
bool TutorialController::startLegendaryTuto(const std::string& pitchLogId, bool rescue) {
    if (active()) {
        close();
    }
    _inLegendary = true;
    if (rescue) {
        _gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        _gameController->goToMapSelector(false);
    } else if (TamselDataStore::instance().legendaryTutoCount() < 2) {
        const bool mobileLayout = settingsContext().isMobileLayout();
        // If no script has this name, nothing is started and the saga stays as it was.
        if (const Ref<TutorialScript> lesson = script(mobileLayout ? "legpitchmob" : "legpitch")) {
            startScript(lesson, mobileLayout ? TUTO_LAYOUT_PITCH : TUTO_LAYOUT_PITCH_DESKTOP,
                        {.contextSuffix = "_" + pitchLogId});
        }
    } else {
        _gameModel->setSagaId(BoSaga::HARD_SAGA_ID);
        _gameController->goToMapSelector(true);
    }
    detachHand();
    return active();
}

void TutorialController::detachHand() {
    if (_tutoLayer && _tutoLayer->handCursor()) {
        _tutoLayer->handCursor()->detach();
    }
}

// Builds a one-step script around the map menu's back button. The border grows with the button, a
// third of its width: 30 for a width of 90. Without a menu the condition gets a null object and a
// border of 0.
void TutorialController::showMenuHint() {
    if (active()) {
        close();
    }
    const Ref<MapMenuScreen> menu = _mapMenu;
    const Ref<DisplayObject> back = menu ? Ref<DisplayObject>(menu->backButton()) : nullptr;
    const double border = back ? back->width() / 3 : 0;
    const auto condition = make<GpuDisplayCondition>(
        GpuDisplayOptions{.object = back, .border = border, .alignment = "B", .oval = true, .clickable = true});
    startScript(TutorialScript::ofStep(make<TutorialStep>("hint", std::string(MENU_HINT), condition)),
                ITutorialLayer::LAYOUT_MAP);
    detachHand();
}

}
