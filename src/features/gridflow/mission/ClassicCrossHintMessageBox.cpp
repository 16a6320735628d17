/*
 * Fills an information popup with a picture and an explanation of the cross tool, and gives it a
 * single confirming button.
 */
#include "features/gridflow/mission/ClassicCrossHintMessageBox.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 510;
constexpr int PICTURE_HEIGHT = 250;

std::string explanation() {
    // The canvas layout speaks of clicking and also mentions the right button; the other text
    // speaks only of tapping. A change to how crosses are set has to be made in both.
    if (settingsContext().isCanvasLayout()) {
        return _("Use crosses on empty and finished lines as a reminder! It also helps with more complicated Grids. To "
                 "mark a square with a cross, click on it while the tool is selected or use right click on the square. "
                 "You can remove the cross by clicking again on the square.");
    }
    return _("Use crosses on empty and finished lines as a reminder! It also helps with more complicated Grids. To "
             "mark a square with a cross, tap it while the tool is selected. You can remove the cross by tapping again "
             "on the square.");
}

}

CrossHintFormater::CrossHintFormater()
    : PictoLoaderFormater({"generic_mb/" + std::string(EXT_FNAME), PICTURE_WIDTH, PICTURE_HEIGHT},
                          {.title = _("Cross tool 101 for easy solving"), .description = explanation()}) {}

ClassicCrossHintMessageBox::ClassicCrossHintMessageBox() : ClassicInfoMessageBox(make<CrossHintFormater>()) {
    // The button is given an empty callback, as nothing here has to follow the confirmation.
    addButton(okButtonLabel(), {}, ButtonParams{.size = Mb::S_SMALLEST});
}

}
