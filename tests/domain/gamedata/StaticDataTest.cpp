/*
 * Loads whole game data files and checks the events, the language changes and the errors of
 * damaged data. The first tests write files into a temporary package and load them through the
 * real loader, collecting the events in a string. The later ones hand JSON to loadGameData(),
 * first with one known fault at a time, then with wrong types and random damage. Damaged data must
 * either load or throw a GameDataError; another exception fails the test. The last test loads the
 * shipped files.
 */
#include "domain/gamedata/MobileStaticDataLoader.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/LaunchOptions.h"
#include "support/FrameworkTest.h"
#include "support/GameDataFixture.h"
#include "support/Mutator.h"
#include "support/SmallPackage.h"
#include "support/ValueMutator.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Loads from a package of its own, as the game does.
class StaticDataTest : public FrameworkTest {
protected:
    StaticDataTest() {
        Runtime::get<LaunchOptions>().packageDir = _package.path();
        std::filesystem::create_directory(_package.path() / "classicSyncData");
        // COMPLETE has to be sent before initialized() turns true. A handler that finds it already
        // true writes "late", which no test expects.
        data().on(CommonEvent::COMPLETE, owner(), [this] { events += data().initialized() ? "late " : "complete "; });
        data().on(StaticDataLoader::LOADING_FAIL, owner(), [this] { events += "fail "; });
    }

    static StaticData& data() { return StaticData::instance(); }

    void ship(const std::string& language, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a load starts.
        std::ofstream(_package.path() / "classicSyncData" / (language + ".json")) << text;
    }

    void start() {
        data().load(make<MobileStaticDataLoader>());
        settle();
    }

    // The language has to be set first, because invalidate() starts the reload. The call doesn't
    // wait for it, so a test can look at the state in between.
    void switchTo(const std::string& language) {
        settingsContext().localSettings->setLocale(language);
        data().invalidate();
    }

    std::string events;

private:
    SmallPackage _package;
};

TEST_F(StaticDataTest, LoadsOnceAndReloadsInTheNewLanguage) {
    Json file = smallGameData();
    ship("en", file.dump());
    file["maps"]["32"]["label"] = "Carte";
    ship("fr", file.dump());

    start();
    // The data is already loaded, so this call is cancelled with a problem and sends no second
    // event.
    start();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("double static data load canceled")));
    EXPECT_EQ(events, "complete ");
    EXPECT_TRUE(data().initialized());
    EXPECT_EQ(data().global().hpInit(), 1);
    // Held across the language change: the old record must stay readable and unchanged after the
    // tables have been emptied and filled again.
    const Ref<BoMap> english = data().maps().getMapById(32);

    switchTo("fr");
    EXPECT_FALSE(data().initialized());
    EXPECT_FALSE(data().maps().getMapById(32));
    settle();
    EXPECT_EQ(events, "complete complete ");
    EXPECT_EQ(data().maps().getMapById(32)->label(), "Carte");
    EXPECT_EQ(english->label(), "Map 32");
}

TEST_F(StaticDataTest, MissingFileBlocksTheStart) {
    start();
    // On the first load a missing file is shown to the player as an error, unlike in the failed
    // language changes of the next test.
    EXPECT_EQ(events, "fail ");
    ASSERT_EQ(shownErrors().size(), 1U);
    EXPECT_THAT(shownErrors().front().ErrorLog(), HasSubstr("classicSyncData/en.json"));
    takeProblems();
}

TEST_F(StaticDataTest, FailedLanguageChangeIsReportedAndCanBeUndone) {
    ship("en", smallGameData().dump());
    // Cutting the text after 1000 characters leaves invalid JSON, whereas fr has no file at all.
    // Both send the fail event, but only the broken file logs a problem.
    ship("de", smallGameData().dump().substr(0, 1000));
    start();
    switchTo("fr");
    settle();
    switchTo("de");
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("not a valid JSON object")));
    // After two failures the data can still be loaded again in a language that works.
    switchTo("en");
    settle();
    EXPECT_EQ(events, "complete fail fail complete ");
    EXPECT_TRUE(shownErrors().empty());
}

TEST_F(StaticDataTest, SubstitutesAndTruncatesMaps) {
    Json file = smallGameData();
    file["maps"]["111"]["order"] = 99;
    file["maps"]["35"]["season_id"] = 1;
    file["maps"]["31"]["order"] = 12;
    const BoMaps& maps = loadGameData(file).maps();

    // Map 111 is gone after loading, and its order of 99 hasn't reached map 30, which keeps its
    // own order and label. The steps belong to map 30 as well.
    EXPECT_FALSE(maps.getMapById(111));
    EXPECT_EQ(maps.getMapById(30)->order(), 1);
    EXPECT_EQ(maps.getMapById(30)->label(), "Map 30");
    EXPECT_EQ(data().steps().getStepById(smallStepId(30, 14))->mapId(), 30);
    EXPECT_TRUE(maps.getMapById(31));
    EXPECT_TRUE(maps.getMapById(32));
    EXPECT_FALSE(maps.getMapById(35));
}

TEST_F(StaticDataTest, DamageIsNamed) {
    struct Damage {
        const char* patch;
        const char* message;
    };
    // A null in a patch removes the member, so those rows stand for missing data; the others put
    // in a value of the wrong kind or an unknown type. The message must name the place of the
    // fault.
    const std::vector<Damage> damages{
        {R"({"reward_packs": null})", "gamedata.json, field reward_packs is missing"},
        {R"({"maps": null})", "gamedata.json, field maps is missing"},
        {R"({"maps": {"107": null}})", "field maps has no record 107"},
        {R"({"seasons": {"2": null}})", "field seasons has no record 2"},
        {R"({"steps": {"3001": null}})", "field steps has no record 3001"},
        {R"({"global": {"hp.max": null}})", "source is missing property hp.max"},
        {R"({"global": {"hp.max": {"type": "ODD"}}})", "type: ODD not recognised"},
        {R"({"global": {"grid_tuning.init_dp_5x5": null}})", "source is missing property grid_tuning.init_dp_5x5"},
        {R"({"maps": {"32": {"positions": null}}})", "map 32: it has no positions"},
        {R"({"maps": {"32": {"positions": {"curves": [{"step_a": 0, "step_b": 15}]}}}})", "step_b of a path"},
        {R"({"maps": {"32": {"positions": {"tiles": [{}]}}}})", "a tile has no name"},
        {R"({"steps": {"3201": {"params": {"type": 3}}}})", "step 3201 has the unknown type 3"},
        {R"({"steps": {"3203": {"params": {"item_id": 15}}}})", "missing item_id in params"},
        {R"({"grids": [{"type": 3}]})", "unknown type 3"},
        {R"({"grids": [{"type": 1, "size": 7}]})", "unknown size 7"},
        {R"({"grids": [{"id": 9, "type": 2, "grid_data": "{"}]})", "grid_data of grid 9 is not valid JSON"},
        {R"({"worlds": 4})", "worlds is a number"},
        {R"({"sagas": {"11": "main"}})", "sagas holds a string"},
    };
    const Json intact = smallGameData();
    for (const auto& [patch, message] : damages) {
        // Each row starts from a fresh runtime and an intact copy, so one fault can't hide behind
        // the one before.
        restart();
        Json file = intact;
        file.merge_patch(Json::parse(patch));
        EXPECT_THAT([&] { loadGameData(file); }, ThrowsMessage<GameDataError>(HasSubstr(message))) << patch;
        // A load that failed halfway must not pass for a finished one.
        EXPECT_FALSE(data().initialized());
    }
}

/// Cuts every list and table of records down to its first one, so that each kind of member occurs once.
void collectPaths(const Json& value, const Json::json_pointer& path, std::vector<Json::json_pointer>& paths) {
    // The path of a container is added before those of its members, so the first path is the empty
    // one, which stands for the whole file.
    paths.push_back(path);
    // The global table is damaged only as a whole; its entries aren't visited one by one.
    if (!value.is_structured() || path.to_string() == "/global") {
        return;
    }
    for (const auto& [key, member] : value.items()) {
        collectPaths(member, path / key, paths);
        // A key that starts with a digit is a list index or a record id. Its siblings are of the
        // same kind, so the first one is enough, whereas named members are all visited.
        if (std::isdigit(key.front()) != 0) {
            break;
        }
    }
}

TEST_F(StaticDataTest, AnyMemberOfTheWrongTypeLoadsOrFailsCleanly) {
    // The smallest file that still holds one record of each kind.
    Json intact = smallGameData();
    intact.merge_patch(Json::parse(R"({"maps": {"32": null, "35": null, "107": {"positions": {"steps": null,
        "curves": null}}, "108": {"positions": {"steps": null, "curves": null}}}})"));
    // This reference is good only until the table is replaced below. The new table copies the
    // record while the list is being built, and afterwards positions has to be looked up afresh.
    Json& map = intact["maps"]["111"];
    intact["maps"] = {{"111", map},         {"107", intact["maps"]["107"]}, {"108", intact["maps"]["108"]},
                      {"30", {{"id", 30}}}, {"31", {{"id", 31}}},           {"34", {{"id", 34}}}};
    Json& positions = intact["maps"]["111"]["positions"];
    positions["steps"] = {positions["steps"][0], positions["steps"][1]};
    // Json::array is spelled out because braces around a single Json value may copy that value
    // instead of wrapping it in a list.
    positions["curves"] = Json::array({positions["curves"][0]});
    intact["steps"] = {{"3001", intact["steps"]["3001"]}, {"3002", intact["steps"]["3002"]}};
    for (Json& list : intact["items"]) {
        list = Json::array({list[0]});
    }
    intact["premium_packs"] = Json::array({intact["premium_packs"][0]});
    // The reduced file must load undamaged; otherwise the rounds below could all fail for a reason
    // of its own.
    ASSERT_TRUE(loadGameData(intact).initialized());

    std::vector<Json::json_pointer> paths;
    collectPaths(intact, Json::json_pointer(), paths);
    const Json oddValues = Json::parse(R"([null, "x", -1e300, [[]], {"a": 1}])");
    // Each path gets two neighbouring values of the five, and the choice moves on from path to
    // path. Index 4 puts {"a": 1} at path 2 and index 5 puts null there.
    for (std::size_t index = 0; index < 2 * paths.size(); ++index) {
        RuntimeTest::restart();
        Json file = intact;
        file[paths[index / 2]] = oddValues[index % oddValues.size()];
        try {
            loadGameData(file);
        } catch (const GameDataError& error) {
            EXPECT_STRNE(error.what(), "");
        }
        // Problems are allowed here, so they are dropped before the next round.
        takeProblems();
    }
}

/// Reads what a grid start reads of every step that the file gave: its grids and every cell of their solutions.
void readEveryStep(const StaticData& loaded) {
    for (const Ref<BoStep>& step : loaded.steps().steps()) {
        for (const Ref<BoGrid>& grid : step->grids()) {
            const auto& solution = grid->record()->refGrid();
            // A step may hold a grid without a stored solution, which leaves nothing to read.
            if (!solution) {
                continue;
            }
            // A failed ASSERT leaves only this function, so the caller has to check for it. The
            // sizes must agree before the cells are read, as x and y run up to the width and
            // height.
            ASSERT_EQ(solution->statesCount(), solution->width() * solution->height()) << "grid " << grid->id();
            for (int y = 0; y < solution->height(); ++y) {
                for (int x = 0; x < solution->width(); ++x) {
                    EXPECT_GE(solution->getState(x, y), 0);
                }
            }
        }
    }
}

// Seeded damage, value by value, of a file that holds every kind of record: it loads and can be played, or fails with
// the error that names the damage.
TEST_F(StaticDataTest, DamagedValuesLoadOrFailCleanly) {
    const Json intact = smallGameData();
    ASSERT_TRUE(loadGameData(intact).initialized());
    // The intact data has to pass the same reading, so that a failure below can be put down to the
    // damage.
    readEveryStep(data());
    for (int round = 0; round < fuzzRounds(200); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RuntimeTest::restart();
        // The round number is the seed, so the number in a failure trace is enough to repeat the
        // same damage.
        ValueMutator mutator(static_cast<std::uint32_t>(round));
        try {
            readEveryStep(loadGameData(mutator.damage(intact)));
        } catch (const GameDataError& error) {
            EXPECT_STRNE(error.what(), "");
        }
        takeProblems();
        // Stops at the first round with a fatal failure instead of running on with the rest.
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(StaticDataTest, ShippedDataLoadsInEveryLanguage) {
    for (const char* language : {"en", "fr", "de", "es", "pt", "it", "nl"}) {
        // Each language is loaded into a fresh runtime. The counts must be the same in all of
        // them, as a translation may change texts but not the number of records.
        restart();
        const StaticData& shipped = loadRealGameData(language);
        EXPECT_EQ(shipped.maps().getMapsBy(BoSaga::MAIN_SAGA_ID).size(), 24U) << language;
        EXPECT_EQ(shipped.itemInfos().getItemsByType(ItemInfoTypes::TREASURE_ITEM).size(), 240U) << language;
    }
}

}
}
