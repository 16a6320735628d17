#include "lumo/context/MainContext.h"
#include "support/DamagedPackage.h"
#include "support/Scenario.h"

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
    EXPECT_THAT(game().takeJournal().sounds, testing::Contains(testing::HasSubstr("music")));
    tapButton("button_settings_panel");
    tapButton("button_settings_music_ta");
    game().quit();

    game().reboot();
    launchToStartScreen();
    tapButton("button_settings_panel");
    EXPECT_TRUE(Look::take().button("button_settings_music_tb"));
    EXPECT_TRUE(Look::take().button("button_settings_sound_ta"));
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
    for (const char* content : {static_cast<const char*>(nullptr), "{", "{}"}) {
        SCOPED_TRACE(content ? content : "missing");
        const DamagedPackage package;
        content ? package.replace("classicSyncData/fr.json", content) : package.remove("classicSyncData/fr.json");
        useOptions(package.options());
        chooseFrench();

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
