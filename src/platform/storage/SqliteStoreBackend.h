#pragma once

#include "platform/files/TemporaryFolder.h"
#include "platform/storage/Checkpointer.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/StoreBackend.h"

#include <filesystem>
#include <memory>
#include <vector>

struct sqlite3;

namespace quarrow::inline platform {

/// Keeps all stores in one SQLite file of a folder, which it locks for as long as it lives. A write is a commit to the
/// file's write-ahead log that the system holds at once, so that a kill cannot take it back, and that a checkpointer
/// makes durable apart, so that it never waits for the disk. Once it is destroyed all that was written is durable,
/// unless the last checkpoints failed (see Checkpointer). When the checkpointer cannot be had, every commit syncs.
class SqliteStoreBackend : public StoreBackend {
public:
    static constexpr const char* FILE_NAME = "stores.sqlite";

    /// Makes the folder and the file as needed. Throws DataFolderInUse, DiskFault when the disk refused what it may
    /// take on another try, or StorageError for any other obstacle, a file that cannot be written among them.
    explicit SqliteStoreBackend(const std::filesystem::path& folder);
    /// The same in a folder that its caller has locked already, and holds as long as it needs to.
    SqliteStoreBackend(const std::filesystem::path& folder, std::shared_ptr<FolderLock> lock);

    /// Throws StorageError, saying by how many characters, when the path of a data folder is too long for the files of
    /// the saved game.
    static void checkLength(const std::filesystem::path& folder);

    struct ReadOnly {};
    /// Reads the file that a folder which cannot be written to holds, with what its write-ahead log adds; every write
    /// fails. Throws StorageError when there is no such file or it cannot be read.
    SqliteStoreBackend(const std::filesystem::path& folder, ReadOnly);

    /// Whether what the file was read with holds all that was saved: false when its write-ahead log could not be read,
    /// so that the file alone was.
    bool readWhole() const { return _readWhole; }

    std::optional<std::string> read(const StoreKey& key) override;
    bool write(const StoreKey& key, const std::string& text) override;
    std::uint64_t askDurable() override;
    bool isDurable(std::uint64_t mark) override;
    bool syncsFailing() override;
    WriteFailure lastFailure() const override { return _lastFailure; }
    std::optional<std::string> syncRefusal() const override;

    /// Every store that was written. Throws StorageError when it cannot tell.
    std::vector<StoreKey> keys();

    /// Where the file that was there went, if it was damaged.
    const std::optional<std::filesystem::path>& damagedFile() const { return _damagedFile; }
    /// Where the file went when it was damaged, or could hold half of a change (with the journal that goes with it).
    const std::vector<std::filesystem::path>& keptAside() const { return _keptAside; }
    /// Where a journal that something else left beside a file in write-ahead mode went: the file itself is intact.
    const std::vector<std::filesystem::path>& journalsAside() const { return _journalsAside; }
    /// Where what stood in the place of the file and was no file (a FIFO, a folder, a link to a device) went: no saved
    /// game could be read from it.
    const std::vector<std::filesystem::path>& savesAside() const { return _savesAside; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    int open(const std::filesystem::path& file);
    int openForReading(const std::string& uri);
    /// Reads a copy of the file and its write-ahead log, made in a temporary folder.
    int openCopy(const std::filesystem::path& file, const std::filesystem::path& log);
    void moveAside(const std::filesystem::path& file);
    /// Before anything opens the file, moves a journal that SQLite would play into it out of the way.
    void setAsideJournal(const std::filesystem::path& file);
    /// Before anything opens the file, moves what is no file where it, its log and the log's index go out of the way.
    void setAsideWhatIsNoFile(const std::filesystem::path& file);
    /// Moves what is no file out of the way, and tells of it as of a journal that something else left.
    /// Moves what was found to the target, and notes where it went in the list.
    void setAside(const std::filesystem::path& found, const std::filesystem::path& target,
                  std::vector<std::filesystem::path>& list);
    /// Leaves the syncs to a checkpointer, when the file is in write-ahead mode.
    void syncApart(const std::filesystem::path& file);
    /// Syncs each commit where it is made.
    void syncHere(const std::filesystem::path& file, const std::string& why);
    /// Warns once of a run of checkpoints that fail.
    void watchCheckpoints();

    std::filesystem::path _file;
    /// Let go of last.
    std::shared_ptr<FolderLock> _lock;
    /// Outlives the database read from it.
    std::optional<TemporaryFolder> _copy;
    /// Closes after the database, so that its last checkpoint follows the last commit.
    std::unique_ptr<Checkpointer> _checkpointer;
    std::unique_ptr<sqlite3, Close> _database;
    std::optional<std::filesystem::path> _damagedFile;
    std::vector<std::filesystem::path> _keptAside;
    std::vector<std::filesystem::path> _journalsAside;
    std::vector<std::filesystem::path> _savesAside;
    bool _toldOfFailingSyncs = false;
    bool _readWhole = true;
    WriteFailure _lastFailure;
};

}
