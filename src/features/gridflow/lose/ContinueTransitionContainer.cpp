/*
 * Builds the title, description, rays, button and picture of a continue item, then lets an
 * animated skin drive them. The skinner ties named parts of the skin clip to these objects, while
 * a clip controller plays the skin and stops the skinner at its end.
 */
#include "features/gridflow/lose/ContinueTransitionContainer.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/AnimSkinner.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/Translate.h"
#include "ui/effects/clip/TimedClipController.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double PANEL_Y = -57;
constexpr double TITLE_LINE_WIDTH = 495;

Ref<Clip> createTitle(const std::string& itemDescription) {
    Ref<Clip> title = symbol("endstep.ContinueTitle");
    const auto lead = fillField(*title, "_continueTF", _("Continue the Grid with"));
    const auto item = fillField(*title, "_itemTF", itemDescription);
    // Half the excess over the line's width, in whole pixels. A lead of 300 and an item text of
    // 245 make 545, 50 too many, so both fields move left by 25; a shorter text gives a negative
    // shift and moves them right.
    const double shift = std::trunc((lead->width() + item->textWidth() - TITLE_LINE_WIDTH) / 2);
    for (const Ref<TextField>& field : {lead, item}) {
        field->setPosition(field->x() - shift, -field->textHeight() / 2);
    }
    return title;
}

}

void ContinueTransitionContainer::construct() {
    Sprite::construct();
    setY(PANEL_Y);
    const auto title = addChild(createTitle(_item->description()));
    const auto description = addChild(symbol("endstep.ContinueDescription"));
    fillField(*description, "_descriptionTF", _item->label() + " x1");
    const auto rays = addChild(symbol("endstep.animFxRayons"));
    if (settingsContext().isCanvasLayout()) {
        rays->play();
    }
    addChild(_continueButton);
    const auto picture = addChild(_item->getPictureLoader());

    const Ref<Clip> skin = symbol("endstep.ContinueSkin");
    // The names on the left have to match the instance names inside the skin clip.
    _skinner = make<AnimSkinner>(skin, std::vector<AnimSkinner::Target>{{"_continue", _continueButton, true},
                                                                        {"_itemPict", picture},
                                                                        {"_itemTitle", title, true},
                                                                        {"_itemDescription", description},
                                                                        {"_fx", rays}});
    _skinController = make<TimedClipController>(skin);
    _skinController->play();
    _skinController->once(TimedClipController::EVENT_STOP, _skinner, &AnimSkinner::stop);
}

// Skinner and controller are made in construct(), which therefore has to have run before this.
void ContinueTransitionContainer::dispose() {
    _skinner->dispose();
    _skinController->dispose();
    Sprite::dispose();
}

}
