/*
 * Fills a dropdown with the seasons that still have stars to win, each entry leading to its map or
 * bonus content. The base popup supplies the dropdown and calls the overrides here, and listSeason
 * decides what each pair of quest and season contributes. If nothing qualifies, the popup gives
 * way to a short notice with the wording given to the constructor.
 */
#include "features/progression/ClassicBonusDeckMessageBox.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/play/GameController.h"
#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/widgets/dropdown/DropDownWidget.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr int FIRST_UNANNOUNCED_SEASON = 3;
constexpr int BONUS_CARD_ID = -2;
constexpr double NOTICE_MS = 5000;

}

BonusDeckComingSoonFormater::BonusDeckComingSoonFormater()
    : PictoLoaderFormater(QuestStyle::picto("mb72_bonus_box_coming_soon"), {.closeOnButtonTrigger = false}) {
    // The season after the last one in the static data. With one season the title announces season
    // 2; with two the number is 3, which reaches FIRST_UNANNOUNCED_SEASON, so the text promises no
    // season.
    const int seasonNumber = static_cast<int>(StaticData::instance().seasons().getSeasons().size()) + 1;
    if (seasonNumber >= FIRST_UNANNOUNCED_SEASON) {
        _content.title = _("Solve more!");
        _content.description = _("Have you collected all the stars of classic and bonus Episodes? Use the menu below "
                                 "for direct access to available content!");
    } else {
        _content.title = Z_("Season\u00A0%1 is coming soon!", seasonNumber);
        _content.description = _("In the meantime, have you collected all the stars of classic and bonus Episodes? Use "
                                 "the menu below for direct access to available content!");
    }
}

ClassicBonusDeckMessageBox::ClassicBonusDeckMessageBox(std::string defaultNotifWording)
    : ClassicNewBonusPageAvailableMessageBox(std::nullopt, make<BonusDeckComingSoonFormater>()),
      _defaultNotifWording(std::move(defaultNotifWording)) {}

std::string ClassicBonusDeckMessageBox::buttonLabel() const {
    return _("Go to content");
}

std::string ClassicBonusDeckMessageBox::dropdownLabel() const {
    return _("Select content...");
}

void ClassicBonusDeckMessageBox::fillDropdownContent() {
    // Entries keep this order: the seasons of the main quest first, then those of the legendary
    // one.
    for (const Ref<BoSaga>& saga : {SeasonState::mainSaga(), SeasonState::legSaga()}) {
        for (const Ref<BoSeason>& season : StaticData::instance().seasons().getSeasons()) {
            listSeason(saga, season);
        }
    }
    // The count is taken after both quests are listed, since one may be complete while the other
    // is not. Zero alpha keeps the empty popup from being seen while it hides.
    if (dropdown()->elementCount() == 0) {
        setAlpha(0);
        hide();
        make<ClassicInfoNotification>(_defaultNotifWording, NOTICE_MS)->display();
    }
}

// Adds up to two entries, one for classic and one for bonus episodes; each is judged on its own,
// so a season with all its classic stars can still appear for its bonus ones.
void ClassicBonusDeckMessageBox::listSeason(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    const SeasonState& seasons = _progressController->season();
    // An empty map means there is nowhere to send the player, so the season gets no classic entry.
    const Ref<BoMap> map = seasons.lastUnlockedMapOfSaga(saga, season);
    if (map && seasons.starsCount(saga, season) != SeasonState::starsMax(saga, season)) {
        addEntry(map, Z_("%1 quest season\u00A0%2 - classic episodes", saga->displayName(), season->order()));
    }

    const BonusBoxState& boxes = _progressController->bonusbox();
    const Ref<BonusBoxModel> box = _bonusContentFactory->getBonusBoxBySagaAndSeason(saga, season);
    if (box && !boxes.isBonusBoxLocked(box) && boxes.starsCount(box) != BonusBoxState::maxStars(box)) {
        // The index is held within the box's pages: with five pages, 5 becomes 4 and -1 becomes 0.
        const int lastPage = static_cast<int>(box->pages().size()) - 1;
        addEntry(box->pageAt(std::clamp(boxes.hollowGlobalPageIndex(box), 0, lastPage)),
                 Z_("%1 quest season\u00A0%2 - bonus episodes", saga->displayName(), season->order()));
    }
}

void ClassicBonusDeckMessageBox::gotoPage(const BonusPageModel& page) {
    // Quest and season come from the page's box. BONUS_CARD_ID takes the place of a map id, so the
    // page's own index plays no part.
    _gameController->goToMapSelector(page.bbox()->saga()->isHardcore(), page.bbox()->season()->id(), false,
                                     BONUS_CARD_ID);
}

}
