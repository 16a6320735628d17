#include "support/DamagedPackage.h"

#include "drive/Player.h"
#include "lumo/i18n/Translate.h"
#include "platform/locale/LetterCase.h"
#include "support/Mutator.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using DamagedPackageTest = Scenario;

/// Where the game first reads a file: while it starts, in the first grid, on the first map, or at the first treasure,
/// which the third step gives and the map shows as the fourth begins.
enum class ReadIn { Start, Grid, Map, Treasure };

/// What a damaged file gives: the blocking error popup, a warning as play goes on, or play going on untroubled.
enum class Outcome { Stops, Warns, Plays };

/// A file of the package that the game reads in this edition, and what it gives when missing, and when cut short or
/// scrambled.
struct PackageFile {
    const char* kind;
    const char* path;
    ReadIn readIn;
    Outcome missing;
    Outcome damaged;
    /// What its warning says, when it warns.
    const char* warning = nullptr;
    /// The device's language.
    const char* language = "en";
};

using enum ReadIn;
using enum Outcome;

constexpr PackageFile FILES[]{
    {"game data", "classicSyncData/en.json", Start, Stops, Stops},
    {"asset library", "en_US/localized_assets.qlib", Start, Stops, Stops},
    {"cut-scene library", "cutscene.qlib", Start, Plays, Plays},
    {"texture", "ressources/start_menu_lite.atf", Start, Stops, Stops},
    {"sub-texture list", "ressources/start_menu_lite.xml", Start, Stops, Stops},
    {"font texture", "ressources/font_commons_lite.atf", Start, Stops, Stops},
    {"map texture", "ressources/map_commons_lite.atf", Map, Stops, Stops},
    // Without a language's catalogue its texts stay as they are written, in English, which is told.
    {"catalogue", "locales/en_US", Start, Warns, Warns, "The translations into en_US cannot be read"},
    {"other catalogue", "locales/fr_FR", Start, Warns, Warns, "The translations into fr_FR cannot be read", "fr"},
    {"music", "music_01.mp3", Grid, Warns, Warns, "Unable to load sound"},
    // The treasure's popup keeps the picture's placeholder.
    {"item picture", "items/jxr/treasure_magnet.jxr", Treasure, Warns, Warns,
     "failed to load resource: app:/items/jxr/treasure_magnet.jxr"},
    // Without the list no file is checked, which is told; a damaged line leaves only its own file unchecked.
    {"digests list", "/digests", Start, Warns, Plays, "The package has no list of its files' digests"},
    {"manifest", ".manifest", Start, Plays, Plays},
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

// Without a file that it needs the game stops at one error popup; without any other it plays on, with a warning where
// its reader gives one. Neither harms the save, nor crashes or hangs.
TEST_F(DamagedPackageTest, EveryKindOfPackageFileMissingCutShortOrScrambledStopsTheGameOrLetsItPlayAndKeepsTheSave) {
    for (const PackageFile& file : FILES) {
        for (const Damage kind : {Damage::Missing, Damage::CutShort, Damage::Scrambled}) {
            SCOPED_TRACE(std::string(file.kind) + ", damage " + std::to_string(static_cast<int>(kind)));
            const Outcome outcome = kind == Damage::Missing ? file.missing : file.damaged;
            const DamagedPackage package;
            ASSERT_GT(package.count(file.path), 0);
            damage(package, file.path, kind);
            DriverOptions options = package.options();
            options.game.language = file.language;
            useOptions(options);
            game().put("current", "user", {{"pp", 12}});
            game().launch();
            if (file.readIn != Start || outcome != Stops) {
                ASSERT_TRUE(game().advanceUntil([] { return Look::take().shows("TAP TO PLAY"); }));
                game().advance(3000);
                tapText("TAP TO PLAY");
                ASSERT_TRUE(
                    game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"GridScreen"}; }));
                game().advance(3000);
            }
            if (file.readIn == Treasure) {
                EXPECT_EQ(Player(game()).play(4), 4);
            }
            if (file.readIn == Map) {
                Player player(game());
                EXPECT_EQ(player.play(1), 1);
                // On to the map, where the error stops the game.
                player.answerPopupsUntil([] {
                    const std::vector<std::string> popups = Look::take().popups;
                    return std::ranges::find(popups, "ClassicErrorMessageBox") != popups.end();
                });
            }
            if (outcome == Stops) {
                ASSERT_TRUE(game().advanceUntil([] { return !Look::take().popups.empty(); }));
                game().advance(2000);
                EXPECT_THAT(Look::take().popups, ElementsAre("ClassicErrorMessageBox"));
                EXPECT_THAT(game().takeJournal().errors, Not(IsEmpty()));
                tapButton("QUIT");
                EXPECT_TRUE(game().hasEnded());
            } else {
                const Journal journal = game().takeJournal();
                EXPECT_THAT(journal.errors, IsEmpty());
                if (outcome == Warns) {
                    EXPECT_THAT(journal.warnings, Contains(HasSubstr(file.warning)));
                } else {
                    EXPECT_THAT(journal.warnings, IsEmpty());
                }
            }
            EXPECT_EQ(game().stored("current")["user"]["pp"], 12);
            game().takeJournal();
        }
    }
}

/// How many steps in brightness between neighbours of a row the box of the window holds: the edges of what is drawn
/// sharp there.
int sharpSteps(const Screenshot& shot, const Rect& box) {
    constexpr int STEP = 6;
    const auto brightness = [&shot](int x, int y) {
        const Rgb colour = shot.at(x, y);
        return int(colour >> 16 & 0xFF) + int(colour >> 8 & 0xFF) + int(colour & 0xFF);
    };
    int steps = 0;
    for (int y = int(box.y); y < int(box.bottom()); ++y) {
        for (int x = int(box.x); x + 1 < int(box.right()); ++x) {
            steps += std::abs(brightness(x, y) - brightness(x + 1, y)) > 3 * STEP;
        }
    }
    return steps;
}

/// A window of a layout, and a box of it where only the splash lies under the error popup.
struct Window {
    LayoutKind layout;
    int width;
    int height;
    Rect splashOnly;
};

// Without the picture library of its language the game stopped on its error popup over the splash as it is, so that
// the popup's texts, which have no frame, ran over its logo and its figures, and the start-up guard's report, in
// English and naming a file and a line, stayed in the corner.
TEST_F(DamagedPackageTest, WithoutItsLanguagesPictureLibraryTheGameStopsOnAWholeErrorPopupInThatLanguage) {
    constexpr Window WINDOWS[]{{LayoutKind::Tablet, 1024, 768, {20, 200, 180, 280}},
                               {LayoutKind::Phone, 640, 960, {10, 250, 180, 350}}};
    for (const Window& window : WINDOWS) {
        SCOPED_TRACE(window.width);
        const DamagedPackage package;
        package.remove("fr_FR/localized_assets");
        DriverOptions options = package.options();
        options.game.language = "fr";
        options.game.layout = window.layout;
        options.game.windowWidth = window.width;
        options.game.windowHeight = window.height;
        useOptions(options);
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return !Look::take().popups.empty(); }));
        game().advance(2000);
        EXPECT_THAT(Look::take().popups, ElementsAre("ClassicErrorMessageBox"));

        const Look look = Look::take();
        for (const Look::Element& text : look.texts) {
            EXPECT_THAT(text.text, Not(HasSubstr("Launcher"))) << "A developer's line shows";
        }
        const std::string quit = toUpperCase(_("Quit"));
        ASSERT_NE(quit, "QUIT");
        EXPECT_TRUE(look.shows(toUpperCase(_("Oops... something went wrong"))));
        EXPECT_LT(sharpSteps(Screenshot(), window.splashOnly), 10) << "The splash is not frosted under the popup";
        const Journal journal = game().takeJournal();
        EXPECT_THAT(journal.errors, Not(IsEmpty()));
        EXPECT_THAT(journal.warnings, IsEmpty());
        tapButton(quit);
        EXPECT_TRUE(game().hasEnded());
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
