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

/// Makes the commits of a database in write-ahead mode outlast a power cut, on a thread and a connection of its own:
/// the connection that commits never syncs, so no commit waits for the disk. A commit is durable once a checkpoint
/// has synced the log that holds it and copied it into the file. That happens a second after a commit at the latest,
/// at once when asked, and once more when it ends.
class Checkpointer {
public:
    /// The file is open, in write-ahead mode, on the connection that commits. Throws StorageError when it cannot be
    /// opened a second time.
    explicit Checkpointer(const std::filesystem::path& file);
    /// Makes all that was committed durable before it returns.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// For the connection that commits, after each commit.
    void committed() { _committed.fetch_add(1, std::memory_order_release); }

    /// A mark of every commit so far, whose checkpoint starts at once.
    std::uint64_t ask();
    /// Whether the commits of the mark are durable.
    bool reached(std::uint64_t mark) const { return _durable.load(std::memory_order_acquire) >= mark; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void run();
    /// True when every frame of the log is in the file, and both are synced.
    bool checkpoint();

    std::unique_ptr<sqlite3, Close> _database;
    std::atomic<std::uint64_t> _committed = 0;
    std::atomic<std::uint64_t> _durable = 0;
    /// Guards only the waking; never held while the disk works.
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _asked = false;
    bool _ending = false;
    std::thread _thread;
};

}
