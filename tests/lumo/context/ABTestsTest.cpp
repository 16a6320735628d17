#include "lumo/context/MobileABTestDefs.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/TamselRandTest.h"
#include "platform/device/DeviceFacts.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using namespace TamselABTests;

using ABTestsTest = FrameworkTest;

/// The letters of all the tests, in the phone layout's order.
std::string lettersFor(DeviceKind device, const std::string& privateId) {
    DeviceFacts::current() = DeviceFacts::profile(device, "en");
    MobileIds::ids().private_id = privateId;
    settingsContext().isSmartLayout = false;
    const auto assignment = make<MobileABTestDefs>();
    settingsContext().isSmartLayout = true;
    std::string letters;
    for (const std::string& name : assignment->allABTestNames()) {
        const auto test = assignment->getABTestInfo(name);
        EXPECT_TRUE(test->hasCondition(test->condition())) << name;
        letters += test->condition();
    }
    return letters;
}

TEST_F(ABTestsTest, TheLettersComeFromThePrivateIdAndTheDevice) {
    EXPECT_THAT(TamselConfig::instance().allABTestNames(),
                ElementsAre("109", "68", "37", "114", "116", "123", "122", "126", "127", "129", "130"));
    EXPECT_EQ(lettersFor(DeviceKind::Android, "0123456789012345678"), "abazababbbaaccgbddb");
    EXPECT_EQ(lettersFor(DeviceKind::Iphone, "0099009000000000000"), "abazbeaabbaaccgbdcc");
    EXPECT_EQ(lettersFor(DeviceKind::Android, "012345678901234"), "abazababbbaaccgbadb");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("digit out of range: 127/2/15")));
}

TEST_F(ABTestsTest, OverridesTakeAnyLowerCaseLetter) {
    const auto test = getAB(REENGAGE_NOTIF);
    test->overrideCondition("e");
    test->overrideCondition("B");
    test->overrideCondition("bb");
    EXPECT_EQ(takeProblems().size(), 2);
    EXPECT_TRUE(test->valueAs<ReengageNotifParams>().value().oneHourAdvance);
    EXPECT_TRUE(test->boolValue());
    EXPECT_EQ(test->intValue(), 0);

    test->overrideCondition("q");
    EXPECT_FALSE(test->boolValue());
    test->resetOverrides();
    EXPECT_EQ(test->condition(), "b");
    EXPECT_THROW(getAB("1"), Error);
    EXPECT_FALSE(getAB("1", true));
}

TEST_F(ABTestsTest, PacesTheAdvertisements) {
    EXPECT_THAT((std::vector{getAdsFactor(0), getAdsFactor(1), getAdsFactor(2), getAdsFactor(99)}),
                ElementsAre(3, 3, 5, 14));
    for (int shown = 0; shown <= 6; ++shown) {
        settingsContext().globalAdsCounter = shown;
        EXPECT_EQ(showNoAdsIcon(), shown == 3 || shown == 6);
    }
    getAB(PROMO_ICON_REMOVE_ADS)->overrideCondition("a");
    EXPECT_FALSE(showNoAdsIcon());
}

TEST_F(ABTestsTest, ARandomLetterHasItsShareOfTheVariant) {
    TamselRandTest& tests = TamselRandTest::instance();
    const std::string key = TamselRandTest::SHARE_FIND_TREASURE;
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 2000; ++draw) {
        tests.force(key, "z");
        tests.shuffle({key});
        ++drawn[tests.getVal(key).value()];
    }
    EXPECT_EQ(drawn.size(), 4);
    for (const auto& [letter, share] : {std::pair("a", 400), {"b", 600}, {"c", 200}, {"d", 800}}) {
        EXPECT_NEAR(drawn[letter], share, 70);
    }
}

}
}
