#include "app/launch/LaunchNotices.h"
#include "drive/Player.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/Storage.h"
#include "support/Scenario.h"
#include "support/ValueMutator.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace quarrow::inline tests {
namespace {

/// The stores that a game writes in its first steps.
const std::vector<std::string> STORES{"current", "localSettings", "id", "rating", "ratingClock", "notifications"};

/// Taps the start screen's main quest, as a returning player would.
void enterMainQuest(Driver& game) {
    for (const std::string_view caption : {"MAIN QUEST", "TAP TO PLAY"}) {
        if (const auto button = Look::take().button(caption)) {
            game.tap(button->bounds.center());
            game.advance(8000);
            return;
        }
    }
}

/// A launch takes long, so the long form plays a hundredth of the rounds that the file readers get.
int rounds() {
    const char* asked = std::getenv("QUARROW_FUZZ_ROUNDS");
    return asked ? std::max(1, std::atoi(asked) / 100) : static_cast<int>(STORES.size());
}

DriverOptions inFolder(const TemporaryFolder& folder) {
    DriverOptions options = Driver::defaults();
    options.game.dataDir = folder.path();
    return options;
}

/// A save that was written by real play, then damaged value by value: the game starts on it and goes into the map,
/// and neither crashes nor stops at an uncaught error, whatever the values hold.
TEST(DamagedSaveTest, TheGameStartsOnASaveWhoseValuesAreDamaged) {
    const TemporaryFolder played;
    std::map<std::string, Json> records;
    {
        Driver game(inFolder(played));
        game.launch();
        ASSERT_GE(Player(game).play(4), 4);
        game.quit();
        for (const std::string& store : STORES) {
            records[store] = game.stored(store);
        }
    }
    ASSERT_FALSE(records["current"].empty());

    for (int round = 0; round < rounds(); ++round) {
        ValueMutator mutator(static_cast<std::uint32_t>(round));
        const TemporaryFolder folder;
        std::filesystem::copy(played.path() / "stores.sqlite", folder.path());
        Driver game(inFolder(folder));
        // One store a round, so that each reader has its share.
        const std::string& store = STORES.at(static_cast<std::size_t>(round) % STORES.size());
        const Json damaged = mutator.damage(records[store]);
        for (const auto& [key, value] : damaged.items()) {
            game.put(store, key, value);
        }
        game.launch();
        game.advance(8000);
        enterMainQuest(game);
        // On into a grid, which reads the rest. A damaged save may leave nothing to play, such as no life.
        try {
            Player(game).play(1);
        } catch (const DriveError&) {
        }
        EXPECT_FALSE(game.hasEnded()) << "round " << round;
        EXPECT_THAT(game.journal().errors, testing::IsEmpty()) << "round " << round;
    }
}

// The notice shows before the game has read its catalogue, so it reads the one of the language that the game takes.
TEST(DamagedSaveTest, TheNoticeOfADamagedSaveSpeaksTheLanguageThatTheGameTakes) {
    struct Case {
        std::string deviceLanguage;
        /// Chosen in the settings, in a save that is not damaged.
        std::optional<std::string> chosen;
        std::string_view opening;
    };
    for (const auto& [deviceLanguage, chosen, opening] : std::vector<Case>{
             {"en", std::nullopt, "Your saved game was damaged. It has been kept as\n"},
             {"fr", std::nullopt, "Ta partie sauvegardée était endommagée."},
             {"nl", std::nullopt, "Je opgeslagen spel was beschadigd."},
             {"ja", std::nullopt, "Your saved game was damaged."},
             {"fr", "de", "Dein Spielstand war beschädigt."},
         }) {
        const TemporaryFolder folder;
        if (!chosen) {
            writeFile(folder.path() / "stores.sqlite", toBytes(std::string(4096, 'x')));
        }
        DriverOptions options = inFolder(folder);
        options.game.language = deviceLanguage;
        Driver game(options);
        if (chosen) {
            game.put("localSettings", "locale", *chosen);
        }
        ASSERT_EQ(Storage::instance().damagedFile().has_value(), !chosen) << deviceLanguage;
        const std::filesystem::path keptAs =
            Storage::instance().damagedFile().value_or(folder.path() / "stores.sqlite.damaged-1");
        const std::string notice = damagedSaveNotice(keptAs);
        EXPECT_THAT(notice, testing::StartsWith(opening)) << deviceLanguage;
        EXPECT_THAT(notice, testing::EndsWith("\n" + keptAs.string())) << deviceLanguage;
    }
}

// A journal that something else left beside an intact save goes aside, and the notice says that the save is intact.
TEST(DamagedSaveTest, TheNoticeOfAJournalSetAsideSaysThatTheSaveIsIntact) {
    const TemporaryFolder folder;
    {
        Driver game(inFolder(folder));
        game.put("current", "user", Json{{"pp", 5}});
    }
    for (const auto& [language, opening] : std::vector<std::pair<std::string, std::string_view>>{
             {"en", "Your saved game is intact."},
             {"de", "Dein Spielstand ist unversehrt."},
             {"pt", "Seu jogo salvo está intacto."},
         }) {
        writeFile(folder.path() / "stores.sqlite-journal", toBytes(std::string(512, 'j')));
        DriverOptions options = inFolder(folder);
        options.game.language = language;
        Driver game(options);
        EXPECT_THAT(Storage::instance().keptAside(), testing::IsEmpty()) << language;
        ASSERT_EQ(Storage::instance().journalsAside().size(), 1) << language;
        const std::string keptAs = Storage::instance().journalsAside().front();
        const std::string notice = strayJournalNotice(keptAs);
        EXPECT_THAT(notice, testing::StartsWith(opening)) << language;
        EXPECT_THAT(notice, testing::EndsWith("\n" + keptAs)) << language;
        EXPECT_EQ(game.stored("current")["user"]["pp"], 5) << language;
    }
}

// What stood where the saved game goes and was no file held no saved game: the notice says so, and that the game starts
// anew, rather than that a saved game is intact.
TEST(DamagedSaveTest, TheNoticeOfWhatStoodInThePlaceOfTheSaveSaysThatThereWasNone) {
    for (const auto& [language, opening] : std::vector<std::pair<std::string, std::string_view>>{
             {"en", "No saved game could be read"},
             {"de", "Es konnte kein Spielstand gelesen werden"},
             {"nl", "Er kon geen opgeslagen spel worden gelezen"},
         }) {
        const TemporaryFolder folder;
        std::filesystem::create_directory(folder.path() / "stores.sqlite");
        DriverOptions options = inFolder(folder);
        options.game.language = language;
        Driver game(options);
        EXPECT_THAT(Storage::instance().journalsAside(), testing::IsEmpty()) << language;
        ASSERT_EQ(Storage::instance().savesAside().size(), 1) << language;
        const std::string keptAs = Storage::instance().savesAside().front();
        EXPECT_TRUE(std::filesystem::is_directory(keptAs)) << language;
        const std::string notice = noSaveNotice(keptAs);
        EXPECT_THAT(notice, testing::StartsWith(opening)) << language;
        EXPECT_THAT(notice, testing::HasSubstr("\n" + keptAs + "\n")) << language;
    }
}

}
}
