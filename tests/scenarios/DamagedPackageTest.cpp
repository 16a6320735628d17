#include "support/DamagedPackage.h"

#include "support/Scenario.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DamagedPackageTest = Scenario;

TEST_F(DamagedPackageTest, WithoutItsGameDataOrLibraryTheGameStopsAtOnePopupAndKeepsTheSave) {
    const std::pair<const char*, const char*> damages[]{
        {"classicSyncData", nullptr}, {"classicSyncData", R"({"maps": 1)"}, {"localized_assets", nullptr}};
    for (const auto& [files, content] : damages) {
        SCOPED_TRACE(std::string(files) + (content ? " cut short" : " missing"));
        const DamagedPackage package;
        content ? package.replace(files, content) : package.remove(files);
        useOptions(package.options());
        game().put("current", "user", {{"pp", 12}});
        game().launch();
        game().advance(30'000);

        EXPECT_THAT(Look::take().screens, IsEmpty());
        EXPECT_THAT(Look::take().popups, ElementsAre("ClassicErrorMessageBox"));
        tapButton("QUIT");
        EXPECT_TRUE(game().hasEnded());
        EXPECT_EQ(game().stored("current")["user"]["pp"], 12);
        game().takeJournal();
    }
}

TEST_F(DamagedPackageTest, MissingMusicIsOnlyAWarning) {
    const DamagedPackage package;
    package.remove("/music/");
    useOptions(package.options());
    launchToStartScreen();

    EXPECT_THAT(Look::take().popups, IsEmpty());
    const Journal journal = game().takeJournal();
    EXPECT_THAT(journal.errors, IsEmpty());
    EXPECT_THAT(journal.warnings, Contains(HasSubstr("music")));
}

}
}
