#include "support/DamagedPackage.h"

#include "support/Mutator.h"
#include "support/Scenario.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DamagedPackageTest = Scenario;

/// A file of the package, and whether the game can run without it.
struct PackageFile {
    const char* kind;
    const char* path;
    bool needed;
};

constexpr PackageFile FILES[]{
    {"game data", "classicSyncData/en.json", true},
    {"asset library", "en_US/localized_assets.qlib", true},
    {"cut-scene library", "cutscene.qlib", false},
    {"texture", "ressources/start_menu.atf", false},
    {"sub-texture list", "ressources/start_menu.xml", false},
    {"font texture", "ressources/font_commons.atf", false},
    {"map texture", "ressources/map_commons.atf", false},
    {"catalogue", "locales/en_US", false},
    {"music", "music_01.mp3", false},
    {"digests list", "/digests", false},
    {"manifest", ".manifest", false},
};

enum class Damage { Missing, CutShort, Scrambled };

void damage(const DamagedPackage& package, const char* path, Damage damage) {
    switch (damage) {
    case Damage::Missing:
        package.remove(path);
        break;
    case Damage::CutShort:
        package.damage(path, [](const Bytes& file) { return Bytes(file.begin(), file.begin() + file.size() / 2); });
        break;
    case Damage::Scrambled:
        package.damage(path, [](const Bytes& file) {
            Mutator mutator(static_cast<std::uint32_t>(file.size()));
            return mutator.damage(file);
        });
        break;
    }
}

// Without a file that it needs the game stops at one error popup; without any other it plays on. Neither harms the
// save, nor crashes or hangs.
TEST_F(DamagedPackageTest, EveryKindOfPackageFileMissingCutShortOrScrambledStopsTheGameOrLetsItPlayAndKeepsTheSave) {
    for (const PackageFile& file : FILES) {
        for (const Damage kind : {Damage::Missing, Damage::CutShort, Damage::Scrambled}) {
            SCOPED_TRACE(std::string(file.kind) + ", damage " + std::to_string(static_cast<int>(kind)));
            const DamagedPackage package;
            ASSERT_GT(package.count(file.path), 0);
            damage(package, file.path, kind);
            useOptions(package.options());
            game().put("current", "user", {{"pp", 12}});
            game().launch();
            if (file.needed) {
                ASSERT_TRUE(game().advanceUntil([] { return !Look::take().popups.empty(); }));
                game().advance(2000);
                EXPECT_THAT(Look::take().screens, IsEmpty());
                EXPECT_THAT(Look::take().popups, ElementsAre("ClassicErrorMessageBox"));
                tapButton("QUIT");
                EXPECT_TRUE(game().hasEnded());
            } else {
                ASSERT_TRUE(game().advanceUntil([] { return Look::take().shows("TAP TO PLAY"); }));
                game().advance(3000);
                tapText("TAP TO PLAY");
                ASSERT_TRUE(game().advanceUntil(
                    [] { return Look::take().screens != std::vector<std::string>{"StartScreen"}; }));
                EXPECT_THAT(game().journal().errors, IsEmpty());
            }
            EXPECT_EQ(game().stored("current")["user"]["pp"], 12);
            game().takeJournal();
        }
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
