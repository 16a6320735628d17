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

/// The reason names the folder as well.
std::string shownReason(std::string reason, const std::string& folder) {
    if (const std::size_t at = folder.empty() ? std::string::npos : reason.find(folder); at != std::string::npos) {
        reason.replace(at, folder.size(), shownFolder(folder));
    }
    return reason;
}

std::string descriptionOf(WMemoryMessageBox::Cause cause, const std::string& folder, const std::string& reason) {
    switch (cause) {
    case WMemoryMessageBox::Cause::SavesNothing:
        // Translators: %1 is the folder of the saved game; %2 is the system's reason, which stays in English.
        return Z_("Nothing you do now will be saved: the game cannot save in\n%1\n(%2)\nPlease make sure that this "
                  "folder can be written to, then start the game again.",
                  shownFolder(folder), shownReason(reason, folder));
    case WMemoryMessageBox::Cause::NoRoomYet:
        return _(
            "The disk is full, so nothing can be saved for now. Please free some space: your progress will be saved "
            "again as soon as there is room.");
    case WMemoryMessageBox::Cause::Stalled:
        return _("Your progress was saved, but the device is slow to keep it safe. If another program is using the "
                 "game's files, please close it.");
    case WMemoryMessageBox::Cause::NotSaved:
        return _("Your progress was not saved: the device could not write it. Please check your storage settings.");
    case WMemoryMessageBox::Cause::NoSpace:
        break;
    }
    return _("Your progress was not saved due to lack of available space. Please check your storage settings.");
}

}

void WMemoryMessageBox::request(Cause cause, const std::string& folder, const std::string& reason) {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (!manager.sequencer()) {
        manager.startupPendingMbClass = [=] { return make<WMemoryMessageBox>(cause, folder, reason); };
    } else if (!manager.hasMessageBoxOfType<WMemoryMessageBox>() &&
               !manager.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>()) {
        make<WMemoryMessageBox>(cause, folder, reason)->sequence();
    }
}

WMemoryMessageBox::WMemoryMessageBox(Cause cause, const std::string& folder, const std::string& reason)
    : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{
          .title = _("Oops... something went wrong"),
          .description = descriptionOf(cause, folder, reason),
          .picture = Classes::getInstance("ErrorIcon").as<DisplayObject>(),
      })) {}

}
