/*
 * Checks what each completion popup says, shows and sends, by comparing seven formatters with
 * fixed expectations. The fixture launches the game, and its helpers fetch a map or a bonus page
 * from the loaded data for a formatter to wrap. To test the closing, the formatter goes into a
 * message box, its close callback is run, and handlers on the context's dispatcher note the events
 * that arrive. The descriptions are compared on their own, without displaying a popup.
 */
#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/StaticData.h"
#include "domain/progress/SeasonState.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/progression/ClassicMapCompletedMessageBox.h"
#include "features/progression/MapCompletedFormaters.h"
#include "lumo/context/events/SocialEvents.h"
#include "platform/inject/Context.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

/// The congratulations on a solved or completed map, bonus page or bonus box, over the shipped game data.
class CompletedPopupsTest : public Scenario {
protected:
    void SetUp() override {
        launchToStartScreen();
        StaticData::instance().bonusContentContext()->init();
    }

    // The tests take maps 0, 2 and 3 with at(), so a season of fewer than four maps throws instead
    // of reading past the end.
    static const std::vector<Ref<BoMap>>& firstSeason() {
        return StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID, 1);
    }

    // The index counts from zero but the titles count from one: page(1) is "Bonus Episode #2".
    static Ref<BonusPageModel> page(int index) {
        return Runtime::find<Context>()
            ->bean<BonusContentFactory>("bonusContentFactory")
            ->getBonusBoxBySagaAndSeason(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1))
            ->pageAt(index);
    }

    /// What the close button sends, as "event map-id" or "event page-id"; empty for nothing.
    std::vector<std::string> closeAndListen(const Ref<MapCompletedContentFormater>& formater) {
        // A new list for each call, so one formatter's events never count towards the next one's.
        std::vector<std::string> heard;
        const auto listener = make<Object>();
        const auto dispatcher = Runtime::find<Context>()->dispatcher();
        // Map events carry a MapStory and page events a BonusPageStory, hence two loops. Listening
        // to all five types, not just the expected one, makes a wrong or extra event show up too.
        for (const auto type : {GameEvent::OG_MAP_UNLOCKED_EVENT, GameEvent::OG_MAP_COMPLETED_EVENT}) {
            dispatcher->on(type, listener, [&heard, type](const MapStory& story) {
                heard.push_back(std::string(type.name()) + " " + std::to_string(story.map->id()));
            });
        }
        for (const auto type : {GameEvent::OG_PAGE_FINISHED_EVENT, GameEvent::OG_PAGE_COMPLETED_EVENT,
                                GameEvent::OG_BONUS_BOX_COMPLETED_EVENT}) {
            dispatcher->on(type, listener, [&heard, type](const BonusPageStory& story) {
                heard.push_back(std::string(type.name()) + " " + story.mapId);
            });
        }
        make<ClassicMapCompletedMessageBox>(formater)->display();
        game().advance(1000);
        // The callback is called directly, with no tap on a button. Events that are sent during
        // the advance after it still count, since the list is returned last.
        formater->closeButtonCallback();
        game().advance(1000);
        return heard;
    }
};

TEST_F(CompletedPopupsTest, EachKindHasItsWordsPictureNotificationAndRank) {
    const Ref<BoMap> map = firstSeason().at(2);
    const Ref<BoMap> next = firstSeason().at(3);
    const Ref<BonusPageModel> second = page(1);
    const std::string pageId = second->pageUniqueId();
    struct Case {
        Ref<MapCompletedContentFormater> formater;
        std::string title;
        std::string picture;
        std::vector<std::string> notification;
        int priority;
    };
    // The unlocking event names the next map, not the solved one, so a null next map expects
    // silence. The full bonus box differs from the other full kinds: it keeps picture 39 and
    // priority 5500, where they have 45 and 5000.
    const Case cases[] = {
        {make<MapCompletedContentFormater>(map, next),
         "Episode solved!",
         "mb_39_episode_completed",
         {"og_map_unlocked_event " + std::to_string(next->id())},
         5500},
        {make<MapCompletedContentFormater>(map, nullptr), "Episode solved!", "mb_39_episode_completed", {}, 5500},
        {make<FullMapCompletedContentFormater>(map),
         "Episode completed!",
         "mb_45_episode_completed",
         {"og_map_completed_event " + std::to_string(map->id())},
         5000},
        {make<PageCompletedFormater>(second),
         "Bonus Episode\u00A0#2 solved!",
         "mb_39_episode_completed",
         {"og_page_finished_event " + pageId},
         5500},
        {make<FullPageCompletedFormater>(second),
         "Bonus Episode\u00A0#2 completed!",
         "mb_45_episode_completed",
         {"og_page_completed_event " + pageId},
         5000},
        {make<BonusBoxCompletedFormater>(second), "Bonus content solved!", "mb_39_episode_completed", {}, 5500},
        {make<FullBonusBoxCompletedFormater>(second),
         "Bonus content completed!",
         "mb_39_episode_completed",
         {"og_bonus_box_completed_event " + pageId},
         5500},
    };
    for (const Case& expected : cases) {
        const Ref<MapCompletedContentFormater>& formater = expected.formater;
        EXPECT_EQ(formater->title(), expected.title);
        // The closing dot ends the file name, so a longer name with the same beginning fails,
        // while the folder before and the extension after stay free.
        EXPECT_THAT(formater->pictoPath(), testing::HasSubstr("generic_mb/" + expected.picture + "."));
        EXPECT_EQ(make<ClassicMapCompletedMessageBox>(formater)->priority(), expected.priority) << expected.title;
        // The whole list must match in order and number; an empty one demands that nothing was
        // sent.
        EXPECT_EQ(closeAndListen(formater), expected.notification) << expected.title;
    }
}

TEST_F(CompletedPopupsTest, TheWordsNameTheMapOrThePageQuestAndSeason) {
    const Ref<BoMap> map = firstSeason().at(0);
    EXPECT_EQ(make<MapCompletedContentFormater>(map, nullptr)->description(),
              "Congratulations!\nYou solved the mystery of " + map->label() + "!");
    EXPECT_EQ(make<FullMapCompletedContentFormater>(map)->description(),
              "Amazing!\nYou earned all the Stars on " + map->label() + ",\nyou completed the episode!");
    const Ref<BonusPageModel> third = page(2);
    EXPECT_EQ(make<PageCompletedFormater>(third)->description(),
              "Congratulations! You solved all the Grids of Main quest season\u00A01 Bonus Episode\u00A0#3!");
    // Built from the third page, yet the text names only quest and season, because it speaks of
    // the whole box.
    EXPECT_EQ(make<FullBonusBoxCompletedFormater>(third)->description(),
              "Amazing! You earned all the Stars on Main quest season\u00A01 Bonus Episodes!");
}

}
}
