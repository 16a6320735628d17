/*
 * Checks the record classes of the game data one by one: global values, quests, maps, layouts,
 * steps, grids, pools, items and packs. Some tests patch the small game data and load it as a
 * whole, so the links between records are resolved too; others give a single class its own JSON.
 * Much of the checking is about what happens to missing, duplicate or odd records, which are often
 * skipped or replaced by defaults, with or without a logged problem.
 */
#include "domain/gamedata/BoRandomGrid.h"
#include "domain/puzzle/Grid.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/loader/ILoader.h"
#include "lumo/time/Time.h"
#include "platform/core/LaunchOptions.h"
#include "platform/display/Image.h"
#include "support/FrameworkTest.h"
#include "support/GameDataFixture.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public FrameworkTest {
protected:
    // The patch is a JSON merge patch: a null removes a key, objects are merged and lists are
    // replaced as a whole. Tests can thus delete a record as easily as change it.
    static StaticData& loadPatched(const char* patch) {
        Json file = smallGameData();
        file.merge_patch(Json::parse(patch));
        return loadGameData(file);
    }

    static Ref<BoRandomGrid> randomGrid(const char* record) { return BoRandomGrid::fromObject(Json::parse(record)); }

    // Keeps the order of the records, so that a test can check sorting and content at once.
    template <class Record>
    static std::vector<int> idsOf(const std::vector<Ref<Record>>& records) {
        std::vector<int> ids;
        std::ranges::transform(records, std::back_inserter(ids), &Record::id);
        return ids;
    }
};

TEST_F(RecordsTest, GlobalValuesMayBeTyped) {
    const StaticGameData& global = loadPatched(R"({"global": {
        "hp.max": {"type": "INT", "value": "7"},
        "hp.more_in": {"type": "DOUBLE", "value": 0.25},
        "packs.starter": {"type": "PACK_ID", "pack_id": 12},
        "packs.starter_gems": {"type": "PACK_ID", "value": 12},
        "pp_promo_vg.pp_offer_promo_5": {"type": "PROM_OPERATION_IDS", "values": [7, 9]},
        "pp_altered.offers_iu": {"type": "PP_OFFER_IDS", "values": [8, 9]}}})")
                                       .global();
    // A number given as text is converted.
    EXPECT_EQ(global.hpMax(), 7);
    // The 0.25 is read as an int here and becomes 0.
    EXPECT_EQ(global.hpMoreIn(), 0);
    EXPECT_EQ(global.starterPackId(), 12);
    // A PACK_ID entry is read from pack_id; a number under value is ignored and gives 0.
    EXPECT_EQ(global.starterGemsId(), 0);
    EXPECT_TRUE(global.isPpOfferPromoVg(7));
    // Of the two listed ids only 7 matches here, whereas the altered offers below return their
    // whole list.
    EXPECT_FALSE(global.isPpOfferPromoVg(9));
    EXPECT_EQ(global.getAlteredPpOffer("iu"), (std::vector{8, 9}));
    EXPECT_FALSE(global.getAlteredPpOffer("x"));
    // Passing false makes a missing property come back as null instead of an exception.
    EXPECT_TRUE(global.getProperty("nothing", false).is_null());
    EXPECT_THROW((void)global.gridInitTime(25), GameDataError);
    EXPECT_EQ(global.gridInitDp(20, 15), 173);
}

TEST_F(RecordsTest, QuestsAndMapsAreOrdered) {
    // The patch removes the pack of map 32 and gives it a world made of three parts. The pack is
    // then taken from that world, and packToWorld() keeps the part before the first underscore.
    const StaticData& data =
        loadPatched(R"({"sagas": {"11": {"order": 5}}, "maps": {"32": {"pack": null, "world": "a_b_c"}}})");
    EXPECT_THAT(idsOf(data.sagas().getSagas()), ElementsAre(3, 11));
    EXPECT_FALSE(data.sagas().getSagaFromIndex(2));

    const BoMaps& maps = data.maps();
    EXPECT_THAT(idsOf(maps.getMapsBy(11)), ElementsAre(30, 31, 32));
    EXPECT_THAT(idsOf(maps.getMapsBy(11, 1)), ElementsAre(30, 31));
    EXPECT_TRUE(maps.getMapsBy(7).empty());
    // The index counts from 0 within the quest, and a map of another quest gives -1.
    EXPECT_EQ(maps.getMapIndex(11, 32), 2);
    EXPECT_EQ(maps.getMapIndex(3, 32), -1);
    const Ref<BoMap> opener = maps.getMapById(32);
    EXPECT_EQ(BoWorld::packToWorld(opener->pack()), "a");
    // Map 32 opens its season, so it has no previous map unless the flag allows crossing into the
    // season before, whose last map is 31.
    EXPECT_FALSE(maps.getPreviousMap(opener));
    EXPECT_EQ(maps.getPreviousMap(opener, true)->id(), 31);
    EXPECT_EQ(maps.getNextMap(maps.getMapById(30))->id(), 31);
    EXPECT_FALSE(maps.getNextMap(opener, true));
}

TEST_F(RecordsTest, OnlyTheLaterOfTwoMapsWithOneIdIsKept) {
    BoMaps maps;
    // Ids 9 and 10 both appear twice, the first 9 in another quest and the first 10 in another
    // season than their later namesakes.
    maps.initialize(Json::parse(R"([{"id": 9, "saga_id": 1, "season_id": 1, "positions": {}},
                                    {"id": 10, "saga_id": 2, "season_id": 1, "order": 2, "positions": {}},
                                    {"id": 9, "saga_id": 2, "season_id": 1, "order": 1, "positions": {}},
                                    {"id": 10, "saga_id": 2, "season_id": 2, "order": 3, "positions": {}}])"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("duplicate bo map ids: 10,9")));
    // The lists by quest and by season must forget the replaced map as well; otherwise they would
    // still offer a record that getMapById() no longer returns.
    EXPECT_TRUE(maps.getMapsBy(1).empty());
    EXPECT_TRUE(maps.getMapsBy(1, 1).empty());
    EXPECT_THAT(idsOf(maps.getMapsBy(2)), ElementsAre(9, 10));
    // The map 10 that was kept belongs to season 2, so season 1 is left with 9.
    EXPECT_THAT(idsOf(maps.getMapsBy(2, 1)), ElementsAre(9));
    EXPECT_EQ(maps.getMapById(10)->order(), 3);
}

TEST_F(RecordsTest, SeasonEndsOnlyWhenAllTwelveMapsAreShown) {
    // Builds twelve maps whose ids equal their orders and gives the date to the fifth of them, so
    // a map other than the last decides whether the season counts as complete.
    const auto endsAt = [](int mapId, const Json& teasingDate) {
        Json records;
        for (int id = 1; id <= 12; ++id) {
            records.push_back({{"id", id}, {"order", id}, {"teasing_date", 0}, {"positions", Json::object()}});
        }
        records[4]["teasing_date"] = teasingDate;
        BoMaps maps;
        maps.initialize(records);
        return maps.isLastSeasonMap(maps.getMapById(mapId));
    };
    // A date equal to the present counts as shown, one second later doesn't, and neither does a
    // null date.
    EXPECT_TRUE(endsAt(12, Time::universal()));
    EXPECT_FALSE(endsAt(11, 0));
    // There is no map 13, so the look-up result is null and the answer is false.
    EXPECT_FALSE(endsAt(13, 0));
    EXPECT_FALSE(endsAt(12, Time::universal() + 1));
    EXPECT_FALSE(endsAt(12, nullptr));
}

TEST_F(RecordsTest, LayoutLookUpsGiveTheFirstMatch) {
    // The id of a step is its position in the list, from 0, while step_id is a separate value that
    // may repeat. Curves refer to the positions.
    const MapPositions layout(Json::parse(R"({
        "steps": [{"step_id": 7}, {"step_id": 7, "x": 10.7}, {"step_id": 8}],
        "curves": [{"step_a": 0, "step_b": 1}, {"step_a": 1, "step_b": 2}],
        "tiles": [{"name": "tile_forest_03"}]})"));
    EXPECT_EQ(layout.getStepByStepId(7)->id, 0);
    // Coordinates are cut to whole numbers, and a missing one is 0.
    EXPECT_EQ(layout.getStepById(1)->point(), (Point{10, 0}));
    EXPECT_FALSE(layout.getStepById(3));
    // The curve from 0 to 1 also touches step 1 and comes first, so it is found before the one
    // that starts there.
    EXPECT_EQ(layout.getPathFromStep(layout.steps()[1])->stepA.id, 0);
    EXPECT_EQ(layout.getTile(0)->lockedName(), "various_tile_grey_03");
    EXPECT_FALSE(layout.getTile(-1));
}

TEST_F(RecordsTest, CurvesSpaceTheirPoints) {
    // The third point is the control point. The exact length is 50 * (sqrt(2) + asinh(1)), about
    // 114.78.
    EXPECT_NEAR((BezierCurve{{0, 0}, {100, 0}, {50, 50}}.length()), 114.78, 0.005);
    // With the control point in the middle the curve is a straight line, so gaps can be measured
    // along x.
    const BezierCurve straight{{0, 0}, {100, 0}, {50, 0}};
    const std::vector<Point> points = straight.getPoints(8);
    EXPECT_EQ(points.front(), Point());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A gap may exceed the requested 8 slightly but never fall below it.
        EXPECT_THAT(points[i].x - points[i - 1].x, testing::AllOf(testing::Ge(8), testing::Lt(9.01)));
    }
    EXPECT_GT(points.back().x, 90);
    // The spacing also counts from a given earlier point. From -2.5 the exact distance would end
    // at 5.5, and the first point lands just beyond it, at 6, which is 8.5 away.
    EXPECT_NEAR(straight.getPoints(8, Point{-2.5, 0}).front().x, 6, 1e-9);
    // A curve without length still gives its one point.
    EXPECT_EQ(BezierCurve().getPoints(8).size(), 1U);
}

TEST_F(RecordsTest, StarsAreCountedUntilTheFirstMissedTime) {
    // The times are in seconds and the scores in tenths: 33 s allows 330 for three stars, and 331
    // drops to two. A limit that is met exactly counts, and a negative score wins nothing.
    const StarTimeData times{60, 45, 33};
    for (const auto& [score, stars] :
         {std::pair{0, 3}, {330, 3}, {331, 2}, {450, 2}, {451, 1}, {600, 1}, {601, 0}, {-1, 0}}) {
        EXPECT_EQ(times.getStarsWon(score), stars) << score;
    }
    // The 35 s miss the first limit of 30, so counting stops at 0 although the second limit of 40
    // is met.
    EXPECT_EQ((StarTimeData{30, 40, 20}.getStarsWon(350)), 0);
    EXPECT_EQ(StarTimeData::fromRefTime(90, true), (StarTimeData{90, 68, 50, 90}));
    // Stars are numbered from 1, so 0 is out of range.
    EXPECT_THROW((void)times.getStarTime(0), std::out_of_range);
}

TEST_F(RecordsTest, StepsSkipWhatIsMissing) {
    // The two kinds of missing reference differ: an unknown grid is left out silently, while a
    // grid whose distribution model is unknown is kept and reported.
    const BoSteps& steps = loadPatched(R"({"steps": {
        "3201": {"params": {"type": 0}},
        "3202": {"background": "forest", "grids": [{"grid_id": 999},
                 {"grid_id": 1, "distrib_model_id": 999, "time_limit": 30, "boosters_disabled": [13]}]}}})")
                               .steps();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("grid [ 1 ] of step [ 3202 ] has no distrib model!")));
    EXPECT_FALSE(steps.getStepById(3201));
    EXPECT_EQ(steps.getStepById(3202)->frame(), "frame_top_bar_grid_dark");
    EXPECT_EQ(steps.getStepById(3203)->frame(), "frame_top_bar_grid_light");
    EXPECT_EQ(steps.getStepById(3203).as<BoTreasureStep>()->itemInfo()->id(), 3203);

    ASSERT_EQ(steps.getStepById(3202)->grids().size(), 1U);
    const BoGrid& grid = *steps.getStepById(3202)->grids().front();
    // Without a model the grid has no damage and no bonus, but its own settings, such as the
    // disabled booster, still apply.
    EXPECT_EQ(grid.dpHit(), 0);
    EXPECT_FALSE(grid.bonusDp());
    EXPECT_TRUE(grid.isBoosterDisabled(13));
}

TEST_F(RecordsTest, DamageAddsTheTrapShareOfTheGridsOwnSize) {
    const StaticData& data = loadPatched(R"({
        "global": {"grid_tuning.dp_hit": 10, "grid_distrib.trap_density": 0.5, "grid_distrib.trap_ratio": 0.4},
        "distrib_model": [{"id": 6, "dp_hit_ratio": 1.5, "traps": {"density": 0.5, "ratio": 1}},
                          {"id": 7, "dp_hit_ratio": 1.5, "traps": {"density": 0, "ratio": 1}}]})");
    // Builds the same picture with a chosen model, a limit of 60 seconds and booster 13 disabled,
    // so differences in damage come from the model alone.
    const auto played = [&](int model) {
        return make<BoGrid>(data.grids().getGridById(437), data.distribs().getDistribById(model),
                            BoGrid::Params{60, {13}});
    };
    // The base is 10 * 1.5 = 15. The trap density of 0.5 adds 1 on this grid, while the density of
    // 0 in model 7 adds nothing.
    EXPECT_EQ(played(6)->dpHit(), 16);
    EXPECT_EQ(played(7)->dpHit(), 15);

    const Ref<BoGrid> substitute = BoGrid::createGridFrom(played(6), randomGrid(R"({"type": 1, "size": 5})"));
    // The substitute keeps the model, time limit and disabled boosters, but its trap share is
    // worked out for its own size: the same model now adds 3 to the base of 15.
    EXPECT_EQ(substitute->dpHit(), 18);
    EXPECT_EQ(substitute->timeLimit(), 60);
    EXPECT_TRUE(substitute->isBoosterDisabled(13));
}

TEST_F(RecordsTest, PoolsGiveAGridOnceExceptForBonusPages) {
    StaticData& data = loadPatched(R"({"grids_by_group": {"1": "999,3,437,3", "4": null}})");
    BoGridsByGroup& groups = data.gridsByGroup();
    // Counts the entries as listed, including the unknown 999 and the repeated 3.
    EXPECT_EQ(groups.getGridCountOfGroup(1), 4);
    EXPECT_FALSE(groups.getGridOfGroupByIndex(1, 0));
    // Asking for size 5 leaves the two entries of grid 3. Taking one removes it from the pool, so
    // index 0 finds the other one and the next request finds none.
    EXPECT_EQ(groups.getGridOfGroupByIndex(1, 1, 5)->id(), 3);
    EXPECT_EQ(groups.getGridOfGroupByIndex(1, 0, 5)->id(), 3);
    EXPECT_FALSE(groups.getGridOfGroupByIndex(1, 0, 5));
    EXPECT_EQ(groups.getGridCountOfGroup(1, 10), 1);
    EXPECT_EQ(groups.getGridCountOfGroup(3), 0);

    // Group 4 was removed from the file and still gives a grid. Unlike the pools above, it isn't
    // used up: the count afterwards is still 1.
    EXPECT_EQ(groups.getGridOfGroupByIndex(4, 0, 15)->id(), 504);
    EXPECT_EQ(groups.getGridCountOfGroup(4, 15), 1);

    const Ref<BoWorld> greece = data.worlds().fromName("greece");
    EXPECT_EQ(data.gridsByWorld().getGridOfWorldByIndex(greece, 0)->id(), 5);
    EXPECT_EQ(data.gridsByWorld().getGridCountOfWorld(greece), 0);
}

TEST_F(RecordsTest, RandomRecordsReadTheirSettings) {
    const Ref<BoRandomGrid> bare = randomGrid(R"({"type": 1, "grid_data": ""})");
    EXPECT_EQ(bare->scale(), 0.5);
    EXPECT_EQ(bare->difficulty(), -1);
    EXPECT_EQ(bare->grid()->countFullBlocs(), 12);

    // The settings may also arrive as JSON text inside a string. In binary floating point 0.29 *
    // 100 falls just short of 29, so cutting to whole hundredths gives 0.28.
    const Ref<BoRandomGrid> tall = randomGrid(R"({"type": 1, "size": 6, "grid_data": "{\"scale\": 0.29}"})");
    EXPECT_EQ(tall->scale(), 0.28);
    EXPECT_EQ(tall->grid()->height(), 10);
    EXPECT_EQ(tall->grid()->width(), 7);
}

TEST_F(RecordsTest, GenerationDependsOnIdAndCounterAlone) {
    const Ref<BoRandomGrid> record = randomGrid(R"({"id": 12, "type": 1, "size": 2, "difficulty": 140,
        "grid_data": {"scale": 0.3, "threshold": 60, "grid": [17, 32, 10]}})");
    record->setTries(5);
    // The seed is pinned to an exact number, because a change in how it is computed would change
    // the generated pictures.
    EXPECT_EQ(record->seedOf(3), 887656024);
    // This is a copy by value, since the next updateGrid() gives the record another picture. Each
    // update also raises the counter by one, from 5 to 7 over the two calls.
    const ReferenceGrid first = *record->updateGrid();
    EXPECT_EQ(record->grid(), first);
    EXPECT_NE(record->updateGrid(), first);
    EXPECT_EQ(record->tries(), 7);
    // The preset cells 17 and 32 are kept, while the 10 is replaced by a drawn state of 8 or 9.
    EXPECT_EQ(first.getState(0, 0), 17);
    EXPECT_EQ(first.getState(1, 0), 32);
    EXPECT_THAT(first.getState(2, 0), testing::AnyOf(8, 9));

    const Ref<BoDataGrid> clone = record->clone();
    // A clone doesn't inherit the counter. Given the same id and counter as the record had, it
    // generates the same picture.
    EXPECT_EQ(clone->tries(), -1);
    clone->setTries(5);
    EXPECT_EQ(clone->grid(), first);
}

TEST_F(RecordsTest, InvertingACloneLeavesThePicture) {
    const Ref<BoDataGrid> ring = loadSmallGameData().grids().getGridById(SMALL_PICTURE_ID);
    // The picture has 25 cells, so inverting 16 full ones leaves 9. The original must keep its 16,
    // which requires the clone to own its grid.
    EXPECT_EQ(ring->clone()->inverse()->grid()->countFullBlocs(), 9);
    EXPECT_EQ(ring->grid()->countFullBlocs(), 16);
    // A record of this type without a picture can't be cloned and gives null.
    EXPECT_FALSE(BoDataGrid::fromObject(Json::parse(R"({"type": 2})"))->clone());
}

TEST_F(RecordsTest, ItemsAreFoundByTypeAndById) {
    BoItemInfos items;
    // The booster has both item_id and id; item_id wins, even as text. The last item has neither
    // and ends up with id 0, and its min serves as the amount.
    items.initialize(Json::parse(R"({
        "INVENTORY_ITEM": [{"item_id": "12", "id": 5, "amount": 3, "path": "x"}],
        "HEALTH_ITEM": [{"id": 12, "hp_gain": 2}],
        "CONTINUE_ITEM": [{"id": 1}],
        "ODD_ITEM": [{"item_name": "odd", "min": 2}]})"));
    const Ref<BaseItemInfo> booster = items.getItem(ItemInfoTypes::INVENTORY_ITEM, 12);
    EXPECT_EQ(booster->productId(), "7_12");
    EXPECT_EQ(booster->amount(), 3);
    EXPECT_EQ(booster->path(), "");
    // Two items share the id 12, and the look-up without a type gives the health item, so callers
    // that want the booster must name its type.
    EXPECT_EQ(items.getItemById(12)->productId(), "3_12");
    EXPECT_EQ(items.getItemById(1)->productId(), "26_1");
    EXPECT_EQ(items.getItemById(0)->name(), "odd");
    EXPECT_EQ(items.getItemsByType("ODD_ITEM").at(0)->amount(), 2);
    EXPECT_TRUE(items.getItemsByType(ItemInfoTypes::TREASURE_ITEM).empty());
}

TEST_F(RecordsTest, AnItemLoadsItsPictureOnceAndReportsEveryFailure) {
    Runtime::get<LaunchOptions>().packageDir = builtPackageDir();
    const auto owl = make<BaseItemInfo>(ItemInfoTypes::TREASURE_ITEM, Json{{"name", "treasure_owl"}});
    const Ref<Sprite> throbber = make<Sprite>();
    const auto first = owl->getPictureLoader(50, 50, throbber);
    // Until the picture has arrived the loader shows the placeholder it was given.
    EXPECT_EQ(first->content(), throbber);
    settle();
    EXPECT_TRUE(first->content().is<Image>());
    // The picture is there without settle(), so it comes from what the item has already loaded,
    // even for another size.
    EXPECT_TRUE(owl->getPictureLoader(80, 80, nullptr, "treasure_owl.png")->content().is<Image>());

    int failures = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto missing = owl->getPictureLoader(50, 50, nullptr, "", "_large");
        // The listener is added after the request, so a failure has to be announced later, during
        // settle(). This must also hold for the second attempt at a picture that has already
        // failed.
        missing->on(LoadingEvent::LOADER_FAIL, owner(), [&] { ++failures; });
        settle();
    }
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(takeProblems(), testing::Each(HasSubstr("items/jxr_large/treasure_owl.jxr")));
    // A missing picture is only logged; the player sees no error.
    EXPECT_TRUE(shownErrors().empty());
}

TEST_F(RecordsTest, PacksSurviveBadPricesAndEmptyRewards) {
    BoPacks packs;
    // The prices are JSON text inside a string, and that of pack 2 is cut off. The pack itself is
    // kept, only without prices. In pack 1 the reward of value 0 is dropped.
    packs.initialize(Json::parse(R"([
        {"id": 1, "currency_pricing": "{\"USD\": \"4.99\"}", "rewards": [{"type": 2, "value": 0}, {"type": 2, "value": 5}]},
        {"id": 2, "currency_pricing": "{"}])"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("currency pricing parse error for pack [ 2 ]")));
    EXPECT_EQ(packs.getPackById(1)->currencyPrice().valueFrom("usd"), 4.99);
    EXPECT_THAT(packs.getPackById(1)->rewards(), ElementsAre(testing::Property(&MobileReward::toString, "5 pp")));
    EXPECT_FALSE(packs.getPackById(2)->currencyPrice().hasCurrency("usd"));
}

}
}
