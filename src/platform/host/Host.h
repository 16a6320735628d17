#pragma once

#include "platform/core/LaunchOptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// What keeps a launch from starting, which the player is told of in a notice.
enum class LaunchObstacle {
    /// Too little memory, or address space, for the game.
    LackOfMemory,
    /// The system lets the game have too few threads.
    LackOfThreads,
    /// The display cannot give an OpenGL ES 3 context.
    NoGraphics,
    /// The process's own limit of its address space is below what the game needs.
    MemoryLimit,
    /// The process's limit of open files is below what the game holds open at once.
    LackOfOpenFiles,
};

struct Application {
    /// Starts it, once the window is open.
    std::function<void()> launch;
    /// What to tell the player, before the window opens, of a saved game that was damaged and kept aside there: one
    /// place a line. Without it the player is not told.
    std::function<std::string(const std::string& keptAs)> damagedSaveNotice;
    /// What to tell the player of a journal that something else had left beside the saved game, which was kept aside
    /// and left the saved game intact: one place a line.
    std::function<std::string(const std::string& keptAs)> strayJournalNotice;
    /// What to tell the player of what stood in the place of the saved game and was no file, which was kept aside: no
    /// saved game could be read, and the game starts anew.
    std::function<std::string(const std::string& keptAs)> noSaveNotice;
    /// The same, of another game that is running on the data folder; this one then ends.
    std::function<std::string(const std::filesystem::path& folder)> folderInUseNotice;
    /// What to tell the player when the game cannot start for want of memory, threads, open files or graphics.
    std::function<std::string(LaunchObstacle)> obstacleNotice;
};

/// Runs an application in a window on the real clock, until it ends, and returns its exit status. When it cannot start
/// (no package, no display, no graphics context, too little address space, too few threads or open files, the data
/// folder in use)
/// it says why in one line, and in a notice where one can show, and returns 1. From its start,
/// SIGTERM, SIGINT and SIGHUP close it as its window's close button does, unless they were ignored when it started;
/// while a notice waits for an answer before the window opens, they end it at once, and the notice with it.
int runInWindow(const LaunchOptions& options, const Application& application);

/// Whether the address space that the process may use can hold the game, whose allocations are shaped for it: a
/// library that runs out of it (the graphics driver, the font libraries) would end the game by a crash, or leave it
/// with a black window, so that is learnt before anything starts. Under a limit it also holds the C library to two
/// arenas, since each thread that allocates would otherwise reserve 64 MiB of it. Says why not, or nothing when it can.
std::optional<std::string> lackOfAddressSpace();

/// Whether the system lets the game have as many files open at once as it holds. A library that cannot open one (the
/// display's connection, the graphics driver, the font library) fails in its own way, and the game would tell that as
/// something else, or load its pictures in vain: that is learnt before anything starts, by opening them all for a
/// moment. Says why not, or nothing when it can.
std::optional<std::string> lackOfOpenFiles();

/// A player's game always shows in a window: a video driver that shows nothing (`offscreen`, `dummy`), named by an
/// environment that the game inherited (that of a shell set up for tests, say), is forgotten, with a warning, so that
/// the game takes the display, or ends for want of one.
void forgetHiddenVideoDriver();

/// For what ends the game before it can show anything of its own: shows the text in a box of the system and waits for
/// the answer, when the game runs in a window, and says where it could not show. Without a window (the driver, the
/// tests) nothing shows. `what` names the notice in a warning.
void showNoticeInWindow(std::string_view what, const std::string& text);

}
