/*
 * Checks how the store packs its values into one record under "cache" and reads them back. Values
 * sit in groups with a merge rule of their own: "bt" in "max" only rises, and "spa" in "min" only
 * falls. Each test builds a store from JSON text with load(), changes it, then looks at the record
 * or the getters.
 */
#include "domain/persistence/TamselDataStore.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "lumo/time/Time.h"
#include "platform/storage/LocalStore.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TamselDataStoreTest : public FrameworkTest {
protected:
    // The record is stored before the model is made, since that is when it is read. The default
    // text parses to a JSON null, which stands for having no record.
    static Ref<TamselDataStore> load(std::string_view stored = "null") {
        LocalStore::open("current", "/")->set("cache", Json::parse(stored));
        return make<TamselDataStore>(make<MobileWsSerializer>());
    }
};

TEST_F(TamselDataStoreTest, SavesFlatGroupsAndReadsThemBack) {
    const auto store = load();
    store->setBonusTutoStage(2);
    store->setBoughtVGNoAds(true);
    store->setStarterPackAvailable(false);
    store->reengagedUids().pushUid("abc");
    advance(1100);

    const Json saved = LocalStore::open("current", "/")->get("cache");
    EXPECT_EQ(saved["version"], 0);
    EXPECT_EQ(saved["max"]["bt"], 2);
    EXPECT_EQ(saved["l"]["m.vgnoads"], 1);
    EXPECT_EQ(saved["min"]["spa"], 0);
    EXPECT_TRUE(saved["l"].contains("id.abc"));
    EXPECT_FALSE(saved.contains("w"));
    EXPECT_EQ(load(saved.dump())->toString(), store->toString());
}

TEST_F(TamselDataStoreTest, ValuesOnlyMoveTheirOwnWay) {
    const auto store = load(R"({"version": 0, "max": {"bt": 3, "tuto.legCount": -5}, "min": {"spa": 0}})");
    store->setBonusTutoStage(2);
    store->setStarterPackAvailable(true);

    // The stored 3 beats the new 2, the stored -5 is below the starting -1 and has no effect, and
    // a flag stored as 0 in "min" cannot be turned on again.
    EXPECT_EQ(store->bonusTutoStage(), 3);
    EXPECT_EQ(store->legendaryTutoCount(), -1);
    EXPECT_FALSE(store->starterPackAvailable());
}

TEST_F(TamselDataStoreTest, LoadingAnEmptyRecordKeepsAllButSpeedsAndSampleCounts) {
    const auto store = load();
    store->setTutoHeavy(true);
    store->setMobileVersion("1.2");
    store->velocity().addValue(2);
    store->mainAccuracy().addValues(true, 40, 1);

    store->fromObject(Json::object());

    EXPECT_TRUE(store->tutoHeavy());
    EXPECT_EQ(store->mobileVersion(), "1.2");
    EXPECT_EQ(store->mainAccuracy().solved(), 40);
    EXPECT_EQ(store->mainAccuracy().samples(), 0);
    EXPECT_EQ(store->velocity().value(), 0);
}

TEST_F(TamselDataStoreTest, AveragesAreWeightedAndPacked) {
    const auto store = load(R"({"version": 0, "max": {"v.v": 20.012}})");
    for (const double solved : {10, 20, 30, 40}) {
        store->legendaryAccuracy().addValues(false, solved, 2.5);
    }
    store->velocity().addValue(2.2);
    store->velocity().addValue(HUGE_VAL);

    const Json saved = store->toObject()["max"];
    // The whole part is the number of samples and the fraction is the average, divided by 1000 for
    // solved and by 100 for mistakes: 4.025 is four samples of 2.5. Solved comes to 28.333, where
    // a plain mean would be 25, because later samples weigh more.
    EXPECT_DOUBLE_EQ(saved["skills.l.s"], 4.028333);
    EXPECT_DOUBLE_EQ(saved["skills.l.m"], 4.025);
    // The share is 1 but is held just below it, as 4 + 1 would read as five samples.
    EXPECT_DOUBLE_EQ(saved["skills.l.f"], 4.999999);
    // The count goes from 20 to 21 only, so the infinite speed is ignored.
    EXPECT_DOUBLE_EQ(saved["v.v"], 21.013);
}

TEST_F(TamselDataStoreTest, ReadsTheOlderNestedFormAndSkipsWhatItCannotPlace) {
    const auto store = load(R"({"fue": {"fpptuto": "4"}, "firstTimes": ["tuto.end"], "bt.x": 1, "m": 7, "what": 1,
                                "skills": {"m": {"m": {"mm": 250, "mns": 3}}}})");
    settle();

    EXPECT_EQ(store->ppTutoState(), 4);
    EXPECT_TRUE(store->tutoEnd());
    EXPECT_EQ(store->mainAccuracy().mistakes(), 2.5);
    // Just one problem is told: "bt.x" and "m" are passed over in silence.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("unexpected key: what")));
}

TEST_F(TamselDataStoreTest, TheFirstUsePeriodAndLandingIdsExpire) {
    const auto store = load();
    const double installed = Time::universal();
    store->reengagedUids().pushUid("old");

    Time::updateServerTs(installed + 21'600);
    EXPECT_FALSE(store->fuePeriodExpired());
    Time::updateServerTs(installed + 86'401);
    EXPECT_TRUE(store->fuePeriodExpired());

    store->reengagedUids().pushUid("new");
    store->reengagedUids().removeExpiredUids();
    EXPECT_FALSE(store->reengagedUids().hasUid("old"));
    EXPECT_TRUE(store->reengagedUids().hasUid("new"));

    // Once seen to have expired, the period stays so even when the clock is set back.
    Time::updateServerTs(installed);
    EXPECT_TRUE(store->fuePeriodExpired());
}

}
}
