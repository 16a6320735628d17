#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace quarrow::inline platform {

/// Syncs the entries of a folder, such as that of a file just made in it, as far as the system lets it: the error of
/// the system where it refuses, else 0.
int syncFolder(const std::filesystem::path& folder);

/// Makes the commits of a database in write-ahead mode outlast a power cut, on a thread and a connection of its own:
/// the connection that commits never syncs, so no commit waits for the disk. A commit is durable once a checkpoint
/// has synced the log that holds it and copied all of it into the file, or, while a reader of the file keeps the
/// checkpoint from copying it, once the log is synced. That is tried a second after a commit at the latest, at once
/// when asked, and once more when it ends. A checkpoint that the disk refuses is tried again every second: until one
/// succeeds nothing more is durable.
class Checkpointer {
public:
    /// The file is open, in write-ahead mode, on the connection that commits. Throws StorageError when it cannot be
    /// opened a second time. Its folder is synced first, so that a file just made there outlasts a power cut too.
    explicit Checkpointer(const std::filesystem::path& file);
    /// Tries a last checkpoint, three times at most: what a reader or a failing disk keeps out of the file then stays
    /// in the log, which the next opening reads, and is durable as far as the log was synced.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// For the connection that commits, after each commit.
    void committed() { _committed.fetch_add(1, std::memory_order_release); }

    /// A mark of every commit so far, whose checkpoint starts at once.
    std::uint64_t ask();
    /// Whether the commits of the mark are durable.
    bool reached(std::uint64_t mark) const { return _durable.load(std::memory_order_acquire) >= mark; }
    /// The checkpoints that failed since the last one that succeeded.
    int failuresInARow() const { return _failures.load(std::memory_order_acquire); }
    /// What the disk answered to the last checkpoint that it refused (an error of SQLite), since the last one that
    /// succeeded.
    int refusal() const { return _refusal.load(std::memory_order_acquire); }
    /// The error of the system behind that refusal, or 0.
    int refusalError() const { return _refusalError.load(std::memory_order_acquire); }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void run();
    /// True when every frame of the log is in the file, and both are synced, or when a reader of the file kept the
    /// checkpoint from copying them all and the log that holds them is synced.
    bool checkpoint();
    /// Syncs the log and the file: a status of SQLite.
    int syncLog();

    std::filesystem::path _folder;
    std::unique_ptr<sqlite3, Close> _database;
    /// What the file held when it was opened counts as the first commit: a log that a killed run left may hold commits
    /// that only the system has, so that nothing is durable before a checkpoint of this run has synced it.
    std::atomic<std::uint64_t> _committed = 1;
    std::atomic<std::uint64_t> _durable = 0;
    std::atomic<int> _failures = 0;
    std::atomic<int> _refusal = 0;
    std::atomic<int> _refusalError = 0;
    /// Guards only the waking; never held while the disk works.
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _asked = false;
    bool _ending = false;
    /// The folder's entries have been synced once; only the checkpointer's thread reads or writes it.
    bool _folderSynced = false;
    std::thread _thread;
};

}
