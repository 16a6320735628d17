#include "app/launch/LaunchNotices.h"

#include "lumo/context/MainContext.h"
#include "lumo/i18n/Locales.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/AppDirectory.h"
#include "platform/files/FileIo.h"
#include "platform/locale/Catalogue.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>

namespace quarrow::inline app {
namespace {

// Translators: shown in a message box before the game's window opens; %1 is the file where the damaged save was kept.
constexpr const char* NOTICE = N_("Your saved game was damaged. It has been kept as\n%1");
// Translators: shown in a message box before the game's window opens; %1 is where the file that was found beside the
// saved game was kept.
constexpr const char* STRAY_JOURNAL_NOTICE =
    N_("Your saved game is intact. A file that another program had left beside it has been kept as\n%1");
// Translators: shown in a message box before the game's window opens; %1 is where what stood in the place of the saved
// game was kept.
constexpr const char* NO_SAVE_NOTICE =
    N_("No saved game could be read: what stood in its place is not a file. It has been kept as\n%1\nThe game starts "
       "from the beginning.");
// Translators: shown in a message box when the game is started a second time; %1 is the folder of the saved game.
constexpr const char* IN_USE_NOTICE =
    N_("Quarrow is already running with the saved game in\n%1\nPlease go on in the game that is open.");

// Translators: shown in a message box when the game ends at its start, before any of its pictures could show.
constexpr const char* LACK_OF_MEMORY_NOTICE =
    N_("Quarrow cannot start: there is not enough memory for its pictures. "
       "Please close other programs, or free some memory, and start it again.");
// Translators: shown in a message box when the game ends at its start, before its window opens.
constexpr const char* LACK_OF_THREADS_NOTICE =
    N_("Quarrow cannot start: the system lets it run too few tasks at once. Please close other programs, and start it "
       "again.");
// Translators: shown in a message box when the game ends at its start, before its window opens.
constexpr const char* MEMORY_LIMIT_NOTICE =
    N_("Quarrow cannot start: the system limits the memory that it may use to less than it needs. Please raise that "
       "limit, and start it again.");
// Translators: shown in a message box when the game ends at its start, before its window opens.
constexpr const char* LACK_OF_OPEN_FILES_NOTICE =
    N_("Quarrow cannot start: the system lets it open too few files at once. Please raise the limit of open files, "
       "and start it again.");
// Translators: shown in a message box when the game ends at its start; OpenGL ES 3 is the name of a graphics standard.
constexpr const char* NO_GRAPHICS_NOTICE =
    N_("Quarrow cannot start: this display does not support OpenGL\u00A0ES\u00A03, which the game needs to draw. "
       "Please update the graphics driver, or start the game on another display.");

/// The game's own catalogue loads in the background once the game runs; the notice comes before that.
Catalogue catalogueOf(std::string_view locale = MainContext::localeCode()) {
    const auto file = AppDirectory::resolve(
        AppDirectory::url(fmt::format("locales/{}/LC_MESSAGES/{}.mo", locale, TRANSLATION_DOMAIN)));
    try {
        return file ? Catalogue::parse(readFile(*file)) : Catalogue();
    } catch (const std::runtime_error& unreadable) {
        Log::debug(fmt::format("The notice stays in English: {}", unreadable.what()));
        return {};
    }
}

const char* obstacleText(LaunchObstacle obstacle) {
    switch (obstacle) {
    case LaunchObstacle::LackOfMemory:
        return LACK_OF_MEMORY_NOTICE;
    case LaunchObstacle::MemoryLimit:
        return MEMORY_LIMIT_NOTICE;
    case LaunchObstacle::LackOfThreads:
        return LACK_OF_THREADS_NOTICE;
    case LaunchObstacle::LackOfOpenFiles:
        return LACK_OF_OPEN_FILES_NOTICE;
    case LaunchObstacle::NoGraphics:
        break;
    }
    return NO_GRAPHICS_NOTICE;
}

std::string obstacleNotice(LaunchObstacle obstacle, std::string_view locale) {
    return std::string(catalogueOf(locale).translate(obstacleText(obstacle)));
}

}

std::string damagedSaveNotice(const std::string& keptAs) {
    return zprintf(catalogueOf().translate(NOTICE), keptAs);
}

std::string strayJournalNotice(const std::string& keptAs) {
    return zprintf(catalogueOf().translate(STRAY_JOURNAL_NOTICE), keptAs);
}

std::string noSaveNotice(const std::string& keptAs) {
    return zprintf(catalogueOf().translate(NO_SAVE_NOTICE), keptAs);
}

std::string folderInUseNotice(const std::filesystem::path& folder) {
    return zprintf(catalogueOf().translate(IN_USE_NOTICE), folder.string());
}

std::string obstacleNoticeInTheWindow(LaunchObstacle obstacle) {
    try {
        return obstacleNotice(obstacle, MainContext::localeCode());
    } catch (const std::bad_alloc&) {
        return obstacleText(obstacle);
    }
}

std::string obstacleNoticeBeforeTheWindow(LaunchObstacle obstacle) {
    // The language may be the one that the saved game holds, which is then open: a launch short of open files would
    // have none left for the catalogue, and the notice would stay in English. Nothing was played, and nothing writes
    // to the saved game from now on.
    try {
        MainContext::localeCode();
        if (Storage* const storage = Runtime::find<Storage>()) {
            storage->letGo();
        }
    } catch (const std::bad_alloc&) {
        return obstacleText(obstacle);
    }
    return obstacleNoticeInTheWindow(obstacle);
}

}
