/*
 * Builds the congratulation popups for a map, a bonus page or a whole bonus box, each either
 * solved or completed with all its stars. The public constructors choose a picture, translate the
 * texts and fill a Story, then hand all of it to one protected constructor, which passes the words
 * to the picture popup and keeps the Story. Whoever closes the popup reads the event name, map and
 * page back through the accessors. Nothing is sent from here.
 */
#include "features/progression/MapCompletedFormaters.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/progression/QuestStyle.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline features {
namespace {

constexpr const char* SOLVED_PICTURE = "mb_39_episode_completed";
constexpr const char* ALL_STARS_PICTURE = "mb_45_episode_completed";
constexpr int PICTURE_WIDTH = 444;

// The result can refer to the caller's name, which may be the temporary made for a default
// argument, so use it at once and do not store it.
const std::string& nameOf(const BoMap& map, const std::string& name) {
    return name.empty() ? map.label() : name;
}

// The text arrives marked with N_ but not yet translated; Z_ looks it up here and fills %1 with
// the quest's name and %2 with the season's order.
std::string aboutBox(const char* text, const BonusPageModel& page) {
    return Z_(text, page.bbox()->saga()->displayName(), page.bbox()->season()->order());
}

// Page indexes start at 0 and players count from 1, so index 0 reads as #1.
std::string aboutPage(const char* text, const BonusPageModel& page) {
    return Z_(text, page.bbox()->saga()->displayName(), page.bbox()->season()->order(), page.pageIdx() + 1);
}

}

// Story holds the event name as a view, so the characters behind it must outlive the formater.
MapCompletedContentFormater::MapCompletedContentFormater(const std::string& pictureName, std::string title,
                                                         std::string description, Story story)
    : PictoLoaderFormater(QuestStyle::picto(pictureName, PICTURE_WIDTH),
                          {.title = std::move(title), .description = std::move(description)}),
      _story(std::move(story)) {}

// The event carries the next map, not the one just solved, and that map may be null. The star
// version below carries the completed map itself.
MapCompletedContentFormater::MapCompletedContentFormater(const Ref<BoMap>& map, const Ref<BoMap>& nextMap,
                                                         const std::string& name)
    : MapCompletedContentFormater(SOLVED_PICTURE, _("Episode solved!"),
                                  Z_("Congratulations!\nYou solved the mystery of %1!", nameOf(*map, name)),
                                  {.eventName = GameEvent::OG_MAP_UNLOCKED_EVENT.name(), .map = nextMap}) {}

FullMapCompletedContentFormater::FullMapCompletedContentFormater(const Ref<BoMap>& map, const std::string& name)
    : MapCompletedContentFormater(
          ALL_STARS_PICTURE, _("Episode completed!"),
          Z_("Amazing!\nYou earned all the Stars on %1,\nyou completed the episode!", nameOf(*map, name)),
          {.eventName = GameEvent::OG_MAP_COMPLETED_EVENT.name(), .map = map}) {}

PageCompletedFormater::PageCompletedFormater(const Ref<BonusPageModel>& page)
    : MapCompletedContentFormater(
          SOLVED_PICTURE, Z_("Bonus Episode\u00A0#%1 solved!", page->pageIdx() + 1),
          aboutPage(N_("Congratulations! You solved all the Grids of %1 quest season\u00A0%2 Bonus Episode\u00A0#%3!"),
                    *page),
          {.eventName = GameEvent::OG_PAGE_FINISHED_EVENT.name(), .page = page}) {}

FullPageCompletedFormater::FullPageCompletedFormater(const Ref<BonusPageModel>& page)
    : MapCompletedContentFormater(
          ALL_STARS_PICTURE, Z_("Bonus Episode\u00A0#%1 completed!", page->pageIdx() + 1),
          aboutPage(N_("Amazing! You earned all the Stars on %1 quest season\u00A0%2 Bonus Episode\u00A0#%3!"), *page),
          {.eventName = GameEvent::OG_PAGE_COMPLETED_EVENT.name(), .page = page}) {}

// No event name is given, so dispatchEventName() is empty and closing sends nothing, though the
// page can still be read.
BonusBoxCompletedFormater::BonusBoxCompletedFormater(const Ref<BonusPageModel>& lastPage)
    : MapCompletedContentFormater(
          SOLVED_PICTURE, _("Bonus content solved!"),
          aboutBox(N_("Congratulations! You solved all the Grids of %1 quest season\u00A0%2 Bonus Episodes!"),
                   *lastPage),
          {.page = lastPage}) {}

FullBonusBoxCompletedFormater::FullBonusBoxCompletedFormater(const Ref<BonusPageModel>& page)
    : MapCompletedContentFormater(
          SOLVED_PICTURE, _("Bonus content completed!"),
          aboutBox(N_("Amazing! You earned all the Stars on %1 quest season\u00A0%2 Bonus Episodes!"), *page),
          {.eventName = GameEvent::OG_BONUS_BOX_COMPLETED_EVENT.name(), .page = page}) {}

}
