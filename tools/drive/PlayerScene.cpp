#include "drive/PlayerScene.h"

#include "drive/Driver.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/ClassicStage.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline drive::scene {

std::string shownAs(std::string_view way) {
    return toUpperCase(_(way));
}

Ref<Context> context() {
    const auto found = Runtime::find<Context>();
    if (!found) {
        throw DriveError("the game is not running");
    }
    return found;
}

Ref<ProgressController> progress() {
    return context()->bean<ProgressController>("progressController");
}

bool isPhone() {
    return settingsContext().isSmartLayout;
}

bool onGrid() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && (screens->isScreenOfTypeName("GridScreen") || screens->isScreenOfTypeName("SmartGridScreen"));
}

bool isClassic(const Ref<DisplayObject>& object) {
    return object->stage().get() == &ClassicStage::instance();
}

Point referenceCenter(const DisplayObject& object, bool classic) {
    const Rect bounds = object.globalBounds();
    return classic ? Driver::referenceToWindow().inverted().apply(bounds).center() : bounds.center();
}

Point referenceCenter(const Ref<DisplayObject>& object) {
    return referenceCenter(*object, isClassic(object));
}

std::string describe(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return "[" + joined + "]";
}

}
