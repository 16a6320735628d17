#include "domain/player/PpModel.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Strings.h"
#include "platform/device/Lifecycle.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/inject/Context.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "support/DiskFaults.h"
#include "support/HeldReader.h"
#include "support/Scenario.h"
#include "support/SyncCount.h"
#include "ui/popups/system/WMemoryMessageBox.h"

#include <nlohmann/json.hpp>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>
#include <thread>

namespace quarrow::inline tests {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view STORAGE_POPUP_TITLE = "OOPS... SOMETHING WENT WRONG";

/// The texts on show, as one line.
std::string shownText() {
    std::string said;
    for (const Look::Element& text : Look::take().texts) {
        said += text.text + " ";
    }
    std::ranges::replace(said, '\n', ' ');
    return said;
}

/// The lines of the description of the popup on show, as it breaks them.
std::vector<std::string> descriptionLines() {
    for (const Look::Element& text : Look::take().texts) {
        if (text.name == "_description") {
            return split(text.text, "\n");
        }
    }
    return {};
}

/// This thread's capabilities. Root passes over permissions through two of them; without those it is held to the
/// owner's bits like anyone, and still reads its own files wherever the tree lies (even under a private home).
class Capabilities {
public:
    Capabilities() { syscall(SYS_capget, &_header, _data.data()); }

    Capabilities withoutPermissionOverride() const {
        Capabilities fewer = *this;
        fewer._data[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        return fewer;
    }
    void apply() { syscall(SYS_capset, &_header, _data.data()); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _data{};
};

/// Makes a folder read-only for the file accesses of this thread, for as long as it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
        using enum std::filesystem::perms;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            std::filesystem::permissions(entry.path(), owner_read | group_read | others_read);
        }
        std::filesystem::permissions(_folder,
                                     owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
        _usual.withoutPermissionOverride().apply();
    }
    ~ReadOnlyFolder() {
        _usual.apply();
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    std::map<std::filesystem::path, Bytes> files() const {
        std::map<std::filesystem::path, Bytes> found;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            found.emplace(entry.path(), readFile(entry.path()));
        }
        return found;
    }

private:
    std::filesystem::path _folder;
    Capabilities _usual;
};

class StorageFailureTest : public Scenario {
protected:
    void launchToStartScreen() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] { return !Look::take().screens.empty(); }));
        game().advance(3000);
    }

    static void setGems(int gems) {
        PpModel& model = *Runtime::find<Context>()->bean<PpModel>("ppModel");
        model.updatePpTo(gems);
        model.save();
    }

    static bool storagePopupComes() {
        MessageBoxManager& popups = MessageBoxManager::instance();
        return popups.hasMessageBoxOfType<WMemoryMessageBox>() ||
               popups.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>();
    }

    /// The storage popup shows, once the sequencer lets it, and is closed; what it said.
    std::string expectStoragePopup(std::string_view title = STORAGE_POPUP_TITLE) {
        EXPECT_TRUE(storagePopupComes());
        MessageBoxManager::instance().sequencer()->setLocked(false);
        EXPECT_TRUE(game().advanceUntil([&] { return Look::take().shows(title); }, 5000));
        const std::string said = shownText();
        description = descriptionLines();
        tapButton("closeButton");
        return said;
    }

    /// What the last storage popup said, line by line.
    std::vector<std::string> description;
};

// Another program that holds the save on to what it read (a backup, a browser of databases) keeps the checkpoints from
// copying the log into the file, but not the saves from becoming durable: the log is synced, no popup comes, and the
// game ends as usual, with all kept.
TEST_F(StorageFailureTest, ASaveThatAnotherProgramHoldsStaysDurable) {
    using namespace std::chrono_literals;
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    const int synced = SyncCount::inAll();
    {
        const HeldReader reader(LaunchOptions::current().dataDir);
        // The checkpoints, on a thread of their own, run by the real clock.
        for (int gems = 8; gems < 16; ++gems) {
            setGems(gems);
            game().advance(500);
            std::this_thread::sleep_for(500ms);
        }
        EXPECT_FALSE(storagePopupComes());
        EXPECT_EQ(game().stored("current").at("user").at("pp"), 15) << "the progress was not written";
        EXPECT_GT(SyncCount::inAll(), synced + 4) << "the log was not synced";
        game().quit();
    }
    EXPECT_EQ(game().exitStatus(), 0);
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, IsEmpty());
    EXPECT_THAT(journal.errors, IsEmpty());
}

// A disk that refuses every sync keeps the saves from becoming durable though each is written: the popup says that the
// device refuses to keep the progress safe, never that it was saved, and the end says so and fails.
TEST_F(StorageFailureTest, ADiskThatRefusesEverySyncIsNeverToldAsSaved) {
    using namespace std::chrono_literals;
    launchToStartScreen();
    SyncCount::failWith(EIO);
    int gems = 8;
    // The checkpoints, on a thread of their own, fail by the real clock.
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         !storagePopupComes() && std::chrono::steady_clock::now() < deadline; ++gems) {
        setGems(gems);
        game().advance(500);
        std::this_thread::sleep_for(500ms);
    }
    const std::string said = expectStoragePopup();
    EXPECT_THAT(said, HasSubstr("The device refuses to keep your progress safe, so a power cut could take it."));
    EXPECT_THAT(said, Not(HasSubstr("saved")));
    game().quit();
    SyncCount::failWith(0);
    EXPECT_EQ(game().exitStatus(), Lifecycle::SAVES_LOST);
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings,
                Contains(HasSubstr("the disk refuses to keep them (disk I/O error: Input/output error)")));
    EXPECT_THAT(journal.errors,
                ElementsAre(HasSubstr("the disk refused to make them durable (disk I/O error: Input/output error)")));
}

// No disk can be filled here without root, so the kernel refuses the writes by a file size limit instead (EFBIG, where
// a full disk says ENOSPC): the same failed write, met by the store in the middle of its transaction.
TEST_F(StorageFailureTest, AFullDiskGivesTheStoragePopupAndKeepsTheSave) {
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    const Json saved = game().stored("current");
    ASSERT_EQ(saved.at("user").at("pp"), 7);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    setGems(9);
    game().advance(2000);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(game().stored("current"), saved) << "The save is whole and as it was";
    expectStoragePopup();
    setGems(11);
    game().advance(2000);
    EXPECT_EQ(game().stored("current").at("user").at("pp"), 11) << "Once there is room, the game saves again";
    EXPECT_FALSE(MessageBoxManager::instance().hasMessageBoxOfType<WMemoryMessageBox>());
    EXPECT_THAT(game().takeJournal().warnings, Each(HasSubstr("A save failed: the store \"current\" was not written")));
}

// The popup names the space only where the disk had none; another fault of the disk, or the file size limit, is told
// as one.
TEST_F(StorageFailureTest, TheStoragePopupNamesTheSpaceOnlyWhereTheDiskWasFull) {
    launchToStartScreen();
    int gems = 7;
    for (const auto& [error, says] :
         {std::pair{EIO, "Your progress was not saved: the device could not write it."},
          std::pair{EFBIG, "Your progress was not saved: the device could not write it."},
          std::pair{ENOSPC, "Your progress was not saved due to lack of available space."}}) {
        SCOPED_TRACE(std::strerror(error));
        if (error == EFBIG) {
            // The process's own limit: no file of it may grow.
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit none{1, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
            setGems(++gems);
            setrlimit(RLIMIT_FSIZE, &usual);
        } else {
            DiskFaults faults;
            faults.failNext(1, error);
            setGems(++gems);
        }
        game().advance(2000);
        MessageBoxManager& popups = MessageBoxManager::instance();
        popups.sequencer()->setLocked(false);
        ASSERT_TRUE(game().advanceUntil([] { return Look::take().shows(STORAGE_POPUP_TITLE); }, 5000));
        const std::string said = shownText();
        EXPECT_THAT(said, HasSubstr(says));
        tapButton("closeButton");
        EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("A save failed")));
    }
}

TEST_F(StorageFailureTest, AReadOnlyDataFolderGivesTheStoragePopupAndKeepsTheSave) {
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    std::optional<ReadOnlyFolder> folder(LaunchOptions::current().dataDir);
    game().reboot();
    const auto before = folder->files();
    launchToStartScreen();
    EXPECT_EQ(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 7) << "What was saved still shows";
    setGems(9);
    game().advance(2000);
    expectStoragePopup();
    game().quit();

    EXPECT_EQ(folder->files(), before);
    folder.reset();
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, ElementsAre(HasSubstr("Nothing will be saved")));
    // Only the store that changed lost anything, for the cause that the start found.
    EXPECT_THAT(journal.errors, ElementsAre(AllOf(HasSubstr("lost: \"current\" could not be written (cannot write to"),
                                                  HasSubstr("Permission denied)"))));
}

// The stores are then kept in memory, and the player learns at once, and once, that nothing will be saved, where and
// why; the end names the stores that lost a change, for the cause found at the start.
TEST_F(StorageFailureTest, AnUnusableDataFolderIsToldOnceAtTheStartWithTheFolderAndTheCause) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "file", asBytes("in the way"));
    DriverOptions options = Driver::defaults();
    options.game.dataDir = folder.path() / "file/data";
    useOptions(options);
    launchToStartScreen();
    const std::string said = expectStoragePopup();
    EXPECT_THAT(said, HasSubstr("Nothing you do now will be saved"));
    // The folder and the cause stand on lines of their own, in the player's language.
    EXPECT_THAT(said, HasSubstr(options.game.dataDir.string() + " Part of this path is not a folder. Please"));
    EXPECT_THAT(description, IsSupersetOf(std::vector<std::string>{options.game.dataDir.string(),
                                                                   "Part of this path is not a folder."}));
    setGems(9);
    game().advance(2000);
    EXPECT_FALSE(storagePopupComes()) << "told again";
    game().quit();
    EXPECT_EQ(game().exitStatus(), Lifecycle::SAVES_LOST);
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, ElementsAre(HasSubstr("Nothing will be saved")));
    EXPECT_THAT(journal.errors,
                ElementsAre(AllOf(HasSubstr("\"current\""), HasSubstr("could not be written (cannot write to"),
                                  HasSubstr("Not a directory)"))));
    // A path too long for a line of the popup shows its start and its end.
    DriverOptions deep = options;
    deep.game.dataDir = folder.path() / "file" / std::string(200, 'd') / "data";
    useOptions(deep);
    launchToStartScreen();
    const std::string shown = expectStoragePopup();
    EXPECT_THAT(shown, Not(HasSubstr(deep.game.dataDir.string())));
    EXPECT_THAT(shown, HasSubstr(deep.game.dataDir.string().substr(0, 12) + "…"));
    EXPECT_THAT(shown, HasSubstr("ddddd/data Part of this path is not a folder."));
    EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("Nothing will be saved")));
    // The cause is told in the player's language, as the rest of the popup is.
    DriverOptions french = options;
    french.game.language = "fr";
    useOptions(french);
    launchToStartScreen();
    EXPECT_THAT(expectStoragePopup("OUPS... UN PROBLÈME EST SURVENU"),
                HasSubstr("/file/data Une partie de ce chemin n’est pas un dossier. Vérifie"));
    EXPECT_THAT(description, Contains("Une partie de ce chemin n’est pas un dossier."));
    EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("Nothing will be saved")));
    useOptions(Driver::defaults());
}

// A folder that turns read-only while the game runs still takes what the game writes to the files that it holds open;
// the next start shows all of it, and every save then fails with the storage popup.
TEST_F(StorageFailureTest, AFolderThatTurnsReadOnlyWhilePlayGoesOnKeepsAllThatWasSaved) {
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    std::optional<ReadOnlyFolder> folder(LaunchOptions::current().dataDir);
    setGems(9);
    game().advance(2000);
    EXPECT_FALSE(Look::take().screens.empty()) << "play goes on";
    game().reboot();

    launchToStartScreen();
    EXPECT_EQ(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 9);
    setGems(11);
    game().advance(2000);
    expectStoragePopup();
    game().quit();
    folder.reset();
    EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("Nothing will be saved")));
}

/// While it lives, every write to a file fails as on a full disk (see below).
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit full{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int);
};

// The last save, at the window's close, that the disk refuses is told, and the game ends with a status that says so.
TEST_F(StorageFailureTest, ALastSaveThatFailsAtTheCloseIsToldAndEndsTheGameSayingSo) {
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    {
        const FullDisk full;
        setGems(9);
        game().quit();
    }
    EXPECT_EQ(game().exitStatus(), Lifecycle::SAVES_LOST);
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, Contains(HasSubstr("A save failed: the store \"current\" was not written")));
    EXPECT_THAT(journal.errors, ElementsAre(HasSubstr("The game ends with its last saves lost: \"current\"")));
}

/// The files of the store as a kill leaves them, taken while the game runs.
std::map<std::string, Bytes> filesAtAKill() {
    const std::string file = LaunchOptions::current().dataDir / SqliteStoreBackend::FILE_NAME;
    std::map<std::string, Bytes> files;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        files[suffix] = readFile(file + suffix);
    }
    return files;
}

// The disk fills up while a game plays on what a kill left in the store's write-ahead log: the storage popup shows,
// play goes on, and the next start has all that was saved before.
TEST_F(StorageFailureTest, AFullDiskAfterAKillHarmsNothingThatWasSaved) {
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    const std::map<std::string, Bytes> killed = filesAtAKill();
    ASSERT_FALSE(killed.at("-wal").empty());

    const TemporaryFolder folder;
    for (const auto& [suffix, bytes] : killed) {
        writeFile(folder.path() / (SqliteStoreBackend::FILE_NAME + suffix), bytes);
    }
    DriverOptions options = Driver::defaults();
    options.game.dataDir = folder.path();
    useOptions(options);
    launchToStartScreen();
    EXPECT_EQ(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 7);
    {
        const FullDisk full;
        setGems(9);
        game().advance(2000);
        expectStoragePopup();
        game().advance(2000);
        EXPECT_FALSE(Look::take().screens.empty()) << "play goes on";
        game().quit();
    }
    const auto journal = game().takeJournal();
    EXPECT_THAT(journal.warnings, Each(HasSubstr("A save failed")));
    EXPECT_THAT(journal.errors, ElementsAre(HasSubstr("The game ends with its last saves lost")));
    useOptions(options);
    launchToStartScreen();
    EXPECT_EQ(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 7);
    useOptions(Driver::defaults());
}

// A kill leaves the last saves in the store's write-ahead log, beside its index unless something cleared that. Opened
// read-only, the folder still shows them, and not only what the file itself held.
TEST_F(StorageFailureTest, AfterAKillAReadOnlyDataFolderShowsAllThatWasSaved) {
    const std::string file = LaunchOptions::current().dataDir / SqliteStoreBackend::FILE_NAME;
    launchToStartScreen();
    setGems(7);
    game().advance(2000);
    // The files as a kill leaves them, taken while the game runs.
    std::map<std::string, Bytes> killed;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        killed[suffix] = readFile(file + suffix);
    }
    ASSERT_FALSE(killed["-wal"].empty());

    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "with the log's index" : "without the log's index");
        const TemporaryFolder copy;
        for (const auto& [suffix, bytes] : killed) {
            if (suffix != "-shm" || withIndex) {
                writeFile(copy.path() / (SqliteStoreBackend::FILE_NAME + suffix), bytes);
            }
        }
        std::optional<ReadOnlyFolder> readOnly(copy.path());
        DriverOptions options = Driver::defaults();
        options.game.dataDir = copy.path();
        useOptions(options);
        launchToStartScreen();
        EXPECT_EQ(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 7);
        EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("Nothing will be saved")));
        useOptions(Driver::defaults());
    }
}

/// While it lives, no temporary folder can be made, as in a full or read-only one.
class NoTemporaryFolder {
public:
    NoTemporaryFolder() {
        if (const char* const usual = std::getenv("TMPDIR")) {
            _usual = usual;
        }
        setenv("TMPDIR", "/dev/null/none", 1);
    }
    ~NoTemporaryFolder() { _usual ? setenv("TMPDIR", _usual->c_str(), 1) : unsetenv("TMPDIR"); }
    NoTemporaryFolder(const NoTemporaryFolder&) = delete;
    NoTemporaryFolder& operator=(const NoTemporaryFolder&) = delete;

private:
    std::optional<std::string> _usual;
};

// A read-only folder over a save whose last session is only in its log, without the log's index, and no temporary
// folder to read the log through: the older progress shows, and the popup says that nothing will be saved and that
// the last progress cannot be shown yet, as on a full disk.
TEST_F(StorageFailureTest, AReadOnlyFolderThatHidesTheLastProgressSaysSo) {
    for (const auto& [language, title, nothing, hidden] :
         {std::tuple{"en", std::string(STORAGE_POPUP_TITLE), "Nothing you do now will be saved",
                     "Your last progress cannot be shown yet"},
          std::tuple{"de", std::string("HOPPLA ... DA IST ETWAS SCHIEFGELAUFEN"),
                     "Nichts, was du jetzt tust, wird gespeichert",
                     "Dein letzter Fortschritt kann noch nicht angezeigt werden"}}) {
        SCOPED_TRACE(language);
        DriverOptions options = Driver::defaults();
        options.game.language = language;
        useOptions(options);
        launchToStartScreen();
        std::map<std::string, Bytes> killed;
        {
            // The checkpoints cannot copy the last session into the file while another program reads it.
            const HeldReader reader(LaunchOptions::current().dataDir);
            setGems(9);
            game().advance(2000);
            killed = filesAtAKill();
        }
        const TemporaryFolder copy;
        for (const auto& [suffix, bytes] : killed) {
            if (suffix != "-shm") {
                writeFile(copy.path() / (SqliteStoreBackend::FILE_NAME + suffix), bytes);
            }
        }
        std::optional<ReadOnlyFolder> readOnly(copy.path());
        options.game.dataDir = copy.path();
        {
            const NoTemporaryFolder noneEither;
            useOptions(options);
            launchToStartScreen();
        }
        EXPECT_NE(Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(), 9) << "the last progress showed";
        const std::string said = expectStoragePopup(title);
        EXPECT_THAT(said, HasSubstr(nothing));
        EXPECT_THAT(said, HasSubstr(hidden));
        EXPECT_THAT(game().takeJournal().warnings,
                    ElementsAre(HasSubstr("Nothing will be saved, and the last progress cannot be read")));
        game().quit();
        // Whatever changed since the start is lost, and named.
        EXPECT_THAT(game().takeJournal().errors, Each(HasSubstr("The game ends with its last saves lost")));
        readOnly.reset();
    }
    useOptions(Driver::defaults());
}

// Each cause is told with advice that the player can act on: a path too long asks for a shorter one, the file size
// limit for a higher limit, and a save file that cannot be written speaks of the file, not of a place.
TEST_F(StorageFailureTest, TheStoragePopupAdvisesAsItsCauseAsks) {
    const TemporaryFolder folder;
    DriverOptions options = Driver::defaults();
    options.game.dataDir = folder.path() / std::string(200, 'd') / std::string(200, 'd') / std::string(200, 'd');
    useOptions(options);
    launchToStartScreen();
    std::string said = expectStoragePopup();
    EXPECT_THAT(said, HasSubstr("characters too long. Please choose a data folder with a shorter path"));
    EXPECT_THAT(said, Not(HasSubstr("can be written to")));
    game().takeJournal();

    options.game.dataDir = folder.path() / "limited";
    {
        const FullDisk limited;
        useOptions(options);
        launchToStartScreen();
    }
    said = expectStoragePopup();
    EXPECT_THAT(said, HasSubstr("size limit that the system sets. Please raise the limit that the system sets on the "
                                "size of files"));
    EXPECT_THAT(said, Not(HasSubstr("can be written to")));
    game().takeJournal();

    for (const auto& [language, title, says] :
         {std::tuple{"en", std::string(STORAGE_POPUP_TITLE), "The game is not allowed to write to this file."},
          std::tuple{"it", std::string("OPS... QUALCOSA È ANDATO STORTO"),
                     "Il gioco non ha il permesso di scrivere in questo file."}}) {
        SCOPED_TRACE(language);
        options.game.language = language;
        options.game.dataDir = folder.path() / language;
        useOptions(options);
        launchToStartScreen();
        game().quit();
        std::filesystem::permissions(options.game.dataDir / SqliteStoreBackend::FILE_NAME,
                                     std::filesystem::perms::owner_read);
        const Capabilities usual;
        usual.withoutPermissionOverride().apply();
        useOptions(options);
        launchToStartScreen();
        said = expectStoragePopup(title);
        EXPECT_THAT(said, HasSubstr(says));
        EXPECT_THAT(game().takeJournal().warnings, ElementsAre(HasSubstr("Nothing will be saved")));
        game().quit();
        Capabilities(usual).apply();
    }
    useOptions(Driver::defaults());
}

// Under a file size limit that lets most saves through, a few fail now and then and are written again moments later:
// the player is told once for the cause, not after every step.
TEST_F(StorageFailureTest, SavesThatFailForOneCauseAreToldOnce) {
    launchToStartScreen();
    int told = 0;
    for (int gems = 8; gems < 12; ++gems) {
        {
            DiskFaults faults;
            faults.failNext(1, EIO);
            setGems(gems);
        }
        game().advance(2000);
        if (storagePopupComes()) {
            ++told;
            expectStoragePopup();
        }
        setGems(gems + 100);
        game().advance(1000);
    }
    EXPECT_EQ(told, 1);
    EXPECT_THAT(game().takeJournal().warnings, Each(HasSubstr("A save failed")));
}

}
}
