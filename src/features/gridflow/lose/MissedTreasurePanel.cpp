/*
 * Places a treasure frame and an icon at their final positions, then slides the frame in from the
 * left and the icon up from below. The frame holds a tilted picture of the treasure only if it is
 * owned.
 */
#include "features/gridflow/lose/MissedTreasurePanel.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr Point FRAME_POSITION{625, 224};
constexpr double PICTURE_SIZE = 250;
constexpr Angle PICTURE_TILT = Angle::fromDegrees(3.3);
constexpr double PICTURE_TOP_SHARE = 0.18;
constexpr double ICON_MARGIN = 55;
constexpr double BOUNCE = 20;

/// Brings the object to its place along one axis, and lets it rebound.
void slideIn(const Ref<DisplayObject>& object, Property<DisplayObject> axis, double from, double rebound,
             double delay) {
    // The first tween ends where the object stands now, so it has to be positioned beforehand. The
    // two rebounds cancel out: the frame starts at 225, reaches 625, swings back to 605 and
    // returns to 625.
    make<Timeline>()
        ->append(tween(object).from(axis, from).over(0.3).ease(Ease::CubicIn), delay)
        .append(tween(object).by(axis, rebound).over(0.2).ease(Ease::CubicOut))
        .append(tween(object).by(axis, -rebound).over(0.2).ease(Ease::CubicOut));
}

}

void MissedTreasurePanel::construct() {
    ShieldedSprite::construct();
    const auto frame = addChild(_owned ? createOwnedFrame() : symbol("endstep.FrameTreasureLost"));
    frame->setPosition(FRAME_POSITION);
    const auto icon = addChild(symbol("endstep.EndTreasureLostIco"));
    // Hangs the icon from the frame's lower edge, which is read before the frame starts to slide.
    icon->setPosition(settingsContext().WIDTH - ICON_MARGIN - icon->width(), frame->bounds().bottom());
    slideIn(frame, prop::x, frame->x() - 400, -BOUNCE, 0);
    slideIn(icon, prop::y, icon->y() + 200, BOUNCE, 0.1);
}

Ref<Clip> MissedTreasurePanel::createOwnedFrame() {
    Ref<Clip> frame = createTreasureFrame(_treasure->label());
    const auto picture =
        _treasure->getPictureLoader(PICTURE_SIZE, PICTURE_SIZE, shielded(settingsContext().throbberClass()));
    picture->setRotation(PICTURE_TILT);
    // Centred across, but with only 18% of the spare height above: in a frame 350 high, 100 are
    // spare and the picture starts at 18.
    picture->setPosition((frame->width() - PICTURE_SIZE) / 2, (frame->height() - PICTURE_SIZE) * PICTURE_TOP_SHARE);
    frame->addChild(picture);
    return frame;
}

}
