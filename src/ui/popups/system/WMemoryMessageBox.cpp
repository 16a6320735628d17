#include "ui/popups/system/WMemoryMessageBox.h"

#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "ui/popups/TamselMessageBoxManager.h"

namespace quarrow::inline ui {

void WMemoryMessageBox::request() {
    TamselMessageBoxManager& manager = TamselMessageBoxManager::instance();
    if (!manager.sequencer()) {
        manager.startupPendingMbClass = [] { return make<WMemoryMessageBox>(); };
    } else if (!manager.hasMessageBoxOfType<WMemoryMessageBox>() &&
               !manager.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>()) {
        make<WMemoryMessageBox>()->sequence();
    }
}

WMemoryMessageBox::WMemoryMessageBox()
    : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{
          .title = _("Oops... something went wrong"),
          .description =
              _("Your progress was not saved due to lack of available space. Please check your storage settings."),
          .picture = Classes::getInstance("ErrorIcon").as<DisplayObject>(),
      })) {}

}
