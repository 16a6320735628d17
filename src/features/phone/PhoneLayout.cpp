/*
 * Turns the phone layout on by setting the shared settings, the font pack and the class-wide hooks
 * for dialogs, traps and booster helpers. The stage height is worked out from the window's shape
 * alone, so fitStage can be called again on its own when the window changes.
 */
#include "features/phone/PhoneLayout.h"

#include "features/board/Board.h"
#include "features/phone/SmartBoosterSelectorHelper.h"
#include "features/phone/TrapBounceFx.h"
#include "features/phone/tutorial/SmartTutoDialog.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Numbers.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline features {

int PhoneLayout::stageHeightFor(int windowWidth, int windowHeight) {
    // A 500 by 800 window gives 640 * 800 / 500 = 1024; one of 500 by 500 gives 640 and is raised
    // to 960. A width of 0 counts as 1.
    const double height = double(SettingsContext::BASE_SMART_WIDTH) * windowHeight / std::max(1, windowWidth);
    return std::clamp(toInt32(height), SettingsContext::MIN_SMART_HEIGHT, SettingsContext::MAX_SMART_HEIGHT);
}

bool PhoneLayout::fitStage(int windowWidth, int windowHeight) {
    SettingsContext& settings = settingsContext();
    const int height = stageHeightFor(windowWidth, windowHeight);
    settings.WIDTH = SettingsContext::BASE_SMART_WIDTH;
    // Compared before the two heights are overwritten; a change of WIDTH alone is not reported.
    const bool changed = height != settings.HEIGHT || height != settings.VARIABLE_SMART_HEIGHT;
    settings.VARIABLE_SMART_HEIGHT = height;
    settings.HEIGHT = height;
    return changed;
}

void PhoneLayout::switchOn(int windowWidth, int windowHeight) {
    settingsContext().isSmartLayout = true;
    fitStage(windowWidth, windowHeight);
    // The phone's fonts are only in its own common pack.
    ResX::instance().MOBILE_FONT_COMMONS = "font_commons_smart";
    TutorialLayer::phoneDialogClass() = makeSmartDialog;
    TrapBounceFx::installOnTraps();
    Board::boosterSelectorHelperClass() = [](const Ref<Board>& board) {
        return Ref<BoosterSelectorHelper>(make<SmartBoosterSelectorHelper>(board));
    };
}

}
