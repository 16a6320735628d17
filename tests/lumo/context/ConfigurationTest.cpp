#include "lumo/context/LoadingTracker.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/ObjectConfigSource.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselRandTest.h"
#include "lumo/errors/BaseError.h"
#include "lumo/i18n/LocaleController.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Not;

using ConfigurationTest = RuntimeTest;

TEST_F(ConfigurationTest, TheMobileEditionIsGuardedUntilItIsRead) {
    MobileAbTestableConfig::instance();
    TamselConfig& config = TamselConfig::instance();
    EXPECT_TRUE(config.isMobile());
    EXPECT_THROW(config.localesUrl(), ConfigError);

    config.init();
    EXPECT_EQ(config.localesUrl(), "app:/locales/");
    EXPECT_EQ(config.resourcesUrl(), "app:/ressources/");
    EXPECT_EQ(config.currencyOffset(), 2);
    EXPECT_EQ(config.getABTestCondition("unknown"), "a");
    EXPECT_THROW(config.init(), ConfigError);
}

TEST_F(ConfigurationTest, FindsTheStepInALink) {
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"game://play?step_id=12&from=mail", 12},
        {"step_id=3.9&step_id=4", 3},
        {"step_id=", 0},
        {"step_id=abc", 0},
        {"step_id=2147483647", 2'147'483'647},
        {"step_id=4294968399", {}},
        {"step_id=2147483648", {}},
        {"step_id=-1103", {}},
        {"game://play", {}},
        {"", {}},
    };
    for (const auto& [link, step] : cases) {
        MobileConfig::instance().setArgumentsFbUrl(link);
        EXPECT_EQ(TamselConfig::instance().stepLanding(), step) << link;
    }
}

TEST_F(ConfigurationTest, TheWebEditionReadsItsLaunchParameters) {
    const ObjectConfigSource parameters(Json::parse(R"({
        "localized_images_url": "https://example.org/en_US/images/", "fb_source": "notification", "last_visit": 100,
        "abtests": {"109": "c"}, "url_params": {"step_id": "7"}, "bonus_boxes": false,
        "user_locale_currency": {"iso_code": "EUR", "exchange_inverse": 0.9},
        "randvalues": {"end_grid_share": {"result": "e"}, "other": {"result": "e"}}})"),
                                        {.dropStrictCheck = true});
    TamselConfig& config = TamselConfig::instance();
    config.overridingInit(parameters);
    config.init();

    EXPECT_TRUE(config.isCanvas() && config.isNotification() && config.runnigFromEngine());
    EXPECT_THROW(MobileConfig::instance(), std::bad_cast);
    EXPECT_EQ(config.lastVisit(), 100);
    EXPECT_EQ(config.getABTestCondition("109"), "c");
    EXPECT_EQ(config.stepLanding(), 7);
    EXPECT_EQ(config.isoCode(), "eur");
    EXPECT_FALSE(settingsContext().F_FLAT_EPISODE);
    EXPECT_EQ(TamselRandTest::instance().getVal(TamselRandTest::END_GRID_SHARE), "e");
    EXPECT_FALSE(TamselRandTest::instance().getVal("other"));
    LocaleController::setLang("de");
    EXPECT_EQ(config.localizedImagesURL(), "https://example.org/de_DE/images/");
}

TEST_F(ConfigurationTest, ASourceConvertsAndFallsBack) {
    const Json record = Json::parse(R"({"negative": -2, "digits": "41", "letters": "x"})");
    const ObjectConfigSource plain(record);
    EXPECT_EQ(plain.getUnsigned("negative"), 4'294'967'294);
    EXPECT_EQ(plain.getString("negative"), "-2");
    EXPECT_EQ(plain.getSigned("digits"), 41);
    EXPECT_EQ(plain.getSigned("letters"), 0);
    EXPECT_EQ(plain.getSigned("b", false), 0);
    EXPECT_FALSE(plain.getString("b", false));

    const ObjectConfigSource withDefaults(record, {.useDefaultValue = true});
    EXPECT_EQ(withDefaults.getString("b", false), "");
    EXPECT_TRUE(withDefaults.getArray("b", false).is_array());
    EXPECT_EQ(withDefaults.getSigned("b"), -1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Missing key [b] in object " + record.dump())));
}

TEST_F(ConfigurationTest, WarningsMaskTheSecretsOfTheRecord) {
    const Json record = Json::parse(R"({"access_token": "hush", "in": [{"signed_request": "hush"}], "id": 1.5})");
    ObjectConfigSource(record, {.strictTypeCheck = true}).getSigned("id");
    settingsContext().G_IS_CHEAT_ENABLED = true;
    const ObjectConfigSource source(record, {.strictTypeCheck = true});
    source.getSigned("id");
    source.getSigned("absent");
    const auto masked = AllOf(HasSubstr(R"("id":1.5)"), Not(HasSubstr("hush")));
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("expected [ int ], got [ Number]"), masked), masked));
    EXPECT_EQ(source.getString("access_token"), "hush");
}

TEST_F(ConfigurationTest, StartUpProgressNeverGoesBack) {
    std::vector<double> progress;
    std::vector<std::string_view> reports;
    LoadingTracker::instance().progressListener = {owner(), [&](double value) { progress.push_back(value); }};
    LoadingTracker::instance().hostPage = {
        owner(), [&](std::string_view, std::string_view step, int) { reports.push_back(step); }};
    for (const double share : {0.5, 0.2, 1.5}) {
        LoadingTracker::track(&LoadingTracker::STEP_SYNCDATA_LOADING, share);
        LoadingTracker::track(&LoadingTracker::STEP_ERROR);
    }
    EXPECT_THAT(progress, AllOf(testing::SizeIs(3), testing::Each(testing::DoubleEq(0.775))));
    EXPECT_THAT(reports, ElementsAre("swf_error"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("progress:syncdata_loading cannot go over 1 :0.5 => 1.5")));
}

}
}
