/*
 * Places its frame at a fixed corner of the screen once the base class has built and laid it out.
 */
#include "ui/popups/system/ClassicLowResolutionMessageBox.h"

#include "lumo/i18n/Units.h"
#include "ui/popups/formaters/ConfirmContentFormater.h"

#include <limits>

namespace quarrow::inline ui {
namespace {

constexpr Point FRAME_CORNER{100, 250};

}

ClassicLowResolutionMessageBox::ClassicLowResolutionMessageBox()
    : ClassicInfoMessageBox(
          make<ConfirmContentFormater>(Z_("To best enjoy %{game_name}, we recommend Full Screen mode:",
                                          NamedArgs{{"game_name", Units::localesObj().book_name}}))) {
    // This order matters: okBtn() takes the first child of the button group and cancelBtn() the
    // second.
    addButton(_("Full screen"));
    addButton(_("No Thanks"));
    _priority = std::numeric_limits<int>::max();
}

void ClassicLowResolutionMessageBox::onBuildMb() {
    ClassicInfoMessageBox::onBuildMb();
    // With the frame's corner at (40, 60) inside the popup, the popup moves to (60, 190). The
    // backdrop moves by the opposite amount, so it stays where it was.
    setPosition(FRAME_CORNER - _frameContainer->topLeft()->position());
    _opaqueBg->setPosition(-position());
}

Ref<DisplayObject> ClassicLowResolutionMessageBox::buttonAt(int index) const {
    return index < _buttonsGroup->numChildren() ? _buttonsGroup->childAt(index) : nullptr;
}

}
