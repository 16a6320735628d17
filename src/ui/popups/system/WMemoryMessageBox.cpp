#include "ui/popups/system/WMemoryMessageBox.h"

#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Utf8.h"
#include "ui/popups/TamselMessageBoxManager.h"

namespace quarrow::inline ui {
namespace {

/// A folder's path can be thousands of characters long, in one word that no line break can cut: the popup shows its
/// start and its end, which tell it.
constexpr std::size_t LONGEST_FOLDER = 40;
constexpr std::size_t FOLDER_START = 12;

std::string shownFolder(const std::string& folder) {
    const std::size_t length = utf8::length(folder);
    if (length <= LONGEST_FOLDER) {
        return folder;
    }
    return utf8::slice(folder, 0, FOLDER_START) + "…" +
           utf8::slice(folder, length - (LONGEST_FOLDER - FOLDER_START - 1));
}

/// A few words for each kind of cause, in the player's language; the system's own words are for the log.
std::string causeOf(const SavingObstacle& obstacle) {
    switch (obstacle.cause) {
    case StorageCause::NoRoom:
        return _("The disk is full.");
    case StorageCause::FileSizeLimit:
        return _("The game's files have reached the size limit that the system sets.");
    case StorageCause::NoRight:
        return _("The game is not allowed to write there.");
    case StorageCause::NotAFolder:
        return _("Part of this path is not a folder.");
    case StorageCause::PathTooLong:
        if (obstacle.excess == 0) {
            return _("This path, or a name in it, is too long.");
        }
        // Translators: %1 is a number of characters.
        return Z_("This path is %1 characters too long.", std::to_string(obstacle.excess));
    case StorageCause::NoLock:
        return _("The game cannot lock its files there.");
    case StorageCause::DiskError:
        return _("The disk reported an error.");
    case StorageCause::Other:
        break;
    }
    return _("The device could not write there.");
}

/// The cause for a file, where the folder's words would speak of a place.
std::string causeForAFile(const SavingObstacle& obstacle) {
    switch (obstacle.cause) {
    case StorageCause::NoRight:
        return _("The game is not allowed to write to this file.");
    case StorageCause::Other:
        return _("The device could not write to this file.");
    default:
        return causeOf(obstacle);
    }
}

/// What the player can do about a folder where nothing is saved, as fits the cause.
std::string cannotSaveIn(const SavingObstacle& obstacle) {
    const std::string folder = shownFolder(obstacle.folder.string());
    switch (obstacle.cause) {
    case StorageCause::PathTooLong:
        // Translators: %1 is the folder of the saved game; %2 says by how much its path is too long, in a sentence.
        return Z_("Nothing you do now will be saved: the game cannot save in\n%1\n%2\nPlease choose a data folder "
                  "with a shorter path, then start the game again.",
                  folder, causeOf(obstacle));
    case StorageCause::FileSizeLimit:
        // Translators: %1 is the folder of the saved game; %2 says that the game's files reached the size limit.
        return Z_("Nothing you do now will be saved: the game cannot save in\n%1\n%2\nPlease raise the limit that "
                  "the system sets on the size of files, then start the game again.",
                  folder, causeOf(obstacle));
    default:
        // Translators: %1 is the folder of the saved game; %2 says why the game cannot save there, in a sentence.
        return Z_("Nothing you do now will be saved: the game cannot save in\n%1\n%2\nPlease make sure that this "
                  "folder can be written to, then start the game again.",
                  folder, causeOf(obstacle));
    }
}

std::string savesNothing(const std::optional<SavingObstacle>& obstacle) {
    if (!obstacle) {
        return cannotSaveIn(SavingObstacle{});
    }
    std::string said = cannotSaveIn(*obstacle);
    if (!obstacle->place.empty()) {
        // Translators: %1 is a file of the saved game; %2 says why it cannot be written, in a sentence.
        said = Z_("Nothing you do now will be saved: the game cannot write to its file\n%1\n%2\nPlease make sure "
                  "that this file can be written to, then start the game again.",
                  shownFolder(obstacle->place), causeForAFile(*obstacle));
    }
    if (obstacle->progressHidden) {
        said += " " + _("Your last progress cannot be shown yet: it will show again once the game can save.");
    }
    return said;
}

std::string descriptionOf(WMemoryMessageBox::Cause cause, const std::optional<SavingObstacle>& obstacle) {
    switch (cause) {
    case WMemoryMessageBox::Cause::SavesNothing:
        return savesNothing(obstacle);
    case WMemoryMessageBox::Cause::NoRoomYet:
        return _(
            "The disk is full, so nothing can be saved for now. Please free some space: your progress will be saved "
            "again as soon as there is room.");
    case WMemoryMessageBox::Cause::ProgressHidden:
        return _("The disk is full, so your last progress cannot be shown yet, and nothing you do now will be saved, "
                 "so that it stays as it is. Please free some space, then start the game again.");
    case WMemoryMessageBox::Cause::Stalled:
        return _("Your progress was saved, but the device is slow to keep it safe. If another program is using the "
                 "game's files, please close it.");
    case WMemoryMessageBox::Cause::SyncsRefused:
        return _("The device refuses to keep your progress safe, so a power cut could take it. Please check the "
                 "device's storage.");
    case WMemoryMessageBox::Cause::NotSaved:
        return _("Your progress was not saved: the device could not write it. Please check your storage settings.");
    case WMemoryMessageBox::Cause::NoSpace:
        break;
    }
    return _("Your progress was not saved due to lack of available space. Please check your storage settings.");
}

}

void WMemoryMessageBox::request(Cause cause, const std::optional<SavingObstacle>& obstacle) {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (!manager.sequencer()) {
        manager.startupPendingMbClass = [=] { return make<WMemoryMessageBox>(cause, obstacle); };
    } else if (!manager.hasMessageBoxOfType<WMemoryMessageBox>() &&
               !manager.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>()) {
        make<WMemoryMessageBox>(cause, obstacle)->sequence();
    }
}

WMemoryMessageBox::WMemoryMessageBox(Cause cause, const std::optional<SavingObstacle>& obstacle)
    : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{
          .title = _("Oops... something went wrong"),
          .description = descriptionOf(cause, obstacle),
          .picture = Classes::getInstance("ErrorIcon").as<DisplayObject>(),
          .keepsLineBreaks = true,
      })) {}

}
