#include "ui/popups/system/WMemoryMessageBox.h"

#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "ui/popups/TamselMessageBoxManager.h"

namespace quarrow::inline ui {
namespace {

std::string descriptionOf(WMemoryMessageBox::Cause cause) {
    switch (cause) {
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

void WMemoryMessageBox::request(Cause cause) {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (!manager.sequencer()) {
        manager.startupPendingMbClass = [cause] { return make<WMemoryMessageBox>(cause); };
    } else if (!manager.hasMessageBoxOfType<WMemoryMessageBox>() &&
               !manager.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>()) {
        make<WMemoryMessageBox>(cause)->sequence();
    }
}

WMemoryMessageBox::WMemoryMessageBox(Cause cause)
    : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{
          .title = _("Oops... something went wrong"),
          .description = descriptionOf(cause),
          .picture = Classes::getInstance("ErrorIcon").as<DisplayObject>(),
      })) {}

}
