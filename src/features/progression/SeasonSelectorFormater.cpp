/*
 * Works out once, on construction, how far the player has come in a quest, then answers
 * availability questions from that stored order. The gallery variant changes only the words and
 * the icon.
 */
#include "features/progression/SeasonSelectorFormater.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline features {
namespace {

constexpr int FIRST_SEASON_ID = 1;

// With no map unlocked yet the search starts from the first season. The next season counts as
// reached as soon as it is unlocked, even before one of its maps is.
Ref<BoSeason> latestSeason(const Ref<BoSaga>& saga, const SeasonState& seasons) {
    const Ref<BoMap> map = seasons.lastUnlockedMapOfSagaFromAllSeasons(saga);
    const Ref<BoSeason> season = SeasonState::seasonIdToSeason(map ? map->seasonId() : FIRST_SEASON_ID);
    return seasons.isNextSeasonUnlocked(saga, season) ? SeasonState::nextSeason(season) : season;
}

}

SeasonSelectorFormater::SeasonSelectorFormater(const Ref<BoSaga>& saga, const Ref<SessionModel>& sessionModel)
    : BaseContentFormater({.title = _("Seasons")}), _saga(saga) {
    // Both checks come before any use, as the other methods read _saga without testing it.
    if (!saga) {
        throw Error("Invalid saga data, unable to display season selector!");
    }
    if (!sessionModel) {
        throw Error("Invalid session data, unable to display season selector!");
    }
    // If no season is found the order stays at 1, so the first season can still be chosen.
    if (const Ref<BoSeason> latest = latestSeason(saga, sessionModel->progressController()->season())) {
        _latestSeasonOrder = latest->order();
    }
}

bool SeasonSelectorFormater::isMain() const {
    return !_saga->isHardcore();
}

// Compares orders, not ids. With a latest order of 3, seasons 1 to 3 pass and 4 does not; a null
// season never passes.
bool SeasonSelectorFormater::testIsSeasonAvailable(const Ref<BoSeason>& season) const {
    return season && season->order() <= _latestSeasonOrder;
}

std::string SeasonSelectorFormater::description() const {
    return Z_("Choose the season you want to play on %1 Quest!", _saga->displayName());
}

std::string SeasonSelectorFormater::buttonLabel() const {
    return _("Play");
}

std::string SeasonSelectorGalleryFormater::description() const {
    return Z_("Choose the season gallery you want to visit on %1 Quest!", _saga->displayName());
}

std::string SeasonSelectorGalleryFormater::buttonLabel() const {
    return _("Visit");
}

}
