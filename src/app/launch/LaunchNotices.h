#pragma once

#include "platform/host/Host.h"

#include <filesystem>
#include <string>

namespace quarrow::inline app {

/// What the player is told, before the window opens, of a saved game that was damaged and kept aside there (one place
/// a line: a file, or a record in it): in the language that the game is about to take, read from its catalogue at
/// once, or in English when that cannot be read.
std::string damagedSaveNotice(const std::string& keptAs);

/// The same, of a journal that something else had left beside the saved game, which is intact.
std::string strayJournalNotice(const std::string& keptAs);
/// What stood in the place of the saved game was no file, and was kept aside.
std::string noSaveNotice(const std::string& keptAs);

/// The same, of another game that is already running on the data folder, before this one ends.
std::string folderInUseNotice(const std::filesystem::path& folder);

/// The same, once the window is open, of a launch that ends for want of memory or of threads.
std::string obstacleNoticeInTheWindow(LaunchObstacle obstacle);
/// The same, of a launch that ends for want of memory, threads, open files or graphics before the window opens: the
/// saved game, if learning the language opened it, is let go of before the catalogue is read, so that a launch short of
/// open files still says it in that language.
std::string obstacleNoticeBeforeTheWindow(LaunchObstacle obstacle);

}
