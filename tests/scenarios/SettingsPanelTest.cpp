/*
 * Works the settings panel by tapping its buttons, then checks the screen, the stored settings and
 * the state after a relaunch. The language tests share chooseFrench(), which ends with a long wait
 * so that the switch has either finished or failed before anything is checked.
 */
#include "lumo/context/MainContext.h"
#include "support/DamagedPackage.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPanelTest : public Scenario {
protected:
    void chooseFrench() {
        launchToStartScreen();
        tapButton("button_settings_panel");
        tapButton("language");
        tapText("français");
        tapButton("ok");
        game().advance(10'000);
    }
};

TEST_F(SettingsPanelTest, MutedMusicStaysMutedAtTheNextLaunch) {
    launchToStartScreen();
    // Music must be heard first, or muting it would prove nothing.
    EXPECT_THAT(game().takeJournal().sounds, testing::Contains(testing::HasSubstr("music")));
    tapButton("button_settings_panel");
    tapButton("button_settings_music_ta");
    game().quit();

    game().reboot();
    launchToStartScreen();
    tapButton("button_settings_panel");
    // The suffix shows the state: the music button has gone from ta to tb, while the untouched
    // sound button still ends in ta.
    EXPECT_TRUE(Look::take().button("button_settings_music_tb"));
    EXPECT_TRUE(Look::take().button("button_settings_sound_ta"));
}

// The tablet's big words without a frame stand on the start screen's picture; on the panel's plain parchment the
// removal of ads, offered once an advertisement has shown, keeps its green frame so that it reads as a button.
TEST_F(SettingsPanelTest, TheRemovalOfAdsIsDrawnAsAButton) {
    game().put("current", "cache", {{"version", 0}, {"l", {{"adc", 1}}}});
    launchToStartScreen();
    tapButton("button_settings_panel");
    const Look look = Look::take();
    const auto removal = std::ranges::find_if(look.buttons, [](const Look::Element& button) {
        return button.text == "remove ads" || button.text == "REMOVE ADS";
    });
    // Stops the test before the iterator is dereferenced when no button matches.
    ASSERT_NE(removal, look.buttons.end());
    const Rect box = removal->bounds;
    const int green = Screenshot().count(box, [](Rgb colour) {
        const int red = int(colour >> 16 & 0xFF), greenPart = int(colour >> 8 & 0xFF), blue = int(colour & 0xFF);
        // Green must lead both other channels by more than 40: 0x40A030 counts (160 against 64 and
        // 48), while white does not, its channels being equal. More than half of the button's box
        // has to pass.
        return greenPart > red + 40 && greenPart > blue + 40;
    });
    EXPECT_GT(green, int(box.width * box.height / 2));
}

TEST_F(SettingsPanelTest, ALanguageIsTakenUpAtOnceAndKept) {
    chooseFrench();
    EXPECT_EQ(MainContext::localeCode(), "fr_FR");
    EXPECT_THAT(Look::take().screens, ElementsAre("StartScreen"));
    EXPECT_FALSE(Look::take().shows("nederlands"));

    game().reboot();
    launchToStartScreen();
    EXPECT_EQ(MainContext::localeCode(), "fr_FR");
}

TEST_F(SettingsPanelTest, ALanguageWhoseGameDataIsUnusableIsTakenBack) {
    // A null pointer stands for a missing file, "{" for malformed JSON and "{}" for valid JSON
    // with no content. The cast lets the list deduce a single element type.
    for (const char* content : {static_cast<const char*>(nullptr), "{", "{}"}) {
        SCOPED_TRACE(content ? content : "missing");
        const DamagedPackage package;
        content ? package.replace("classicSyncData/fr.json", content) : package.remove("classicSyncData/fr.json");
        useOptions(package.options());
        chooseFrench();

        // The failure must leave the player in the game: the popup offers no QUIT, Back closes it
        // without ending the game, and the stored locale is "en" again.
        EXPECT_THAT(Look::take().popups, ElementsAre("ClassicErrorMessageBox"));
        EXPECT_FALSE(Look::take().button("QUIT"));
        game().key({Key::Back});
        game().advance(2000);
        EXPECT_THAT(Look::take().popups, IsEmpty());
        EXPECT_FALSE(game().hasEnded());
        EXPECT_EQ(game().stored("localSettings")["locale"], "en");
        game().takeJournal();
    }
}

}
}
