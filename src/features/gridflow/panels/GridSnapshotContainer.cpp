/*
 * Slides a framed picture of the board into view and reports completion once it has settled.
 * construct() builds either the win or the failure look and parks the container off to the left,
 * where it waits for trigger(). On a win, a flare and rays light up behind the frame at the end of
 * the slide, just before complete() is called. The static centring helper also serves the popup
 * between grids.
 */
#include "features/gridflow/panels/GridSnapshotContainer.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

// In the frame's own coordinates, as the snapshot is added to the frame.
constexpr Rect WINDOW{39, 12, 231, 231};
constexpr Point WIN_FRAME_POSITION{163, 298};
constexpr Point CRACKED_FRAME_POSITION{236, 335};
constexpr Point CHARACTER_POSITION{29, 401};
constexpr Point BUBBLE_POSITION{164, 225};
constexpr int CRACKS_INDEX = 2;
constexpr double WAITING_X = -750;
constexpr double BOUNCE = 10;
constexpr double LIGHT_TIME = 0.15;
constexpr double PULSE_TIME = 0.6;
constexpr double RAYS_SCALE = 1.1;

}

GridSnapshotContainer::GridSnapshotContainer(const Callback<>& onComplete, const ShieldFunction& shield,
                                             const Ref<Bitmap>& snapshot, int gridWidth, int gridHeight, bool failure)
    : ShieldedSprite(onComplete, shield),
      _snapshot(centeredInWindow(snapshot)),
      _sizeLabel(gridSizeLabel(gridWidth, gridHeight)),
      _failure(failure) {}

Ref<Image> GridSnapshotContainer::centeredInWindow(const Ref<Bitmap>& snapshot) {
    auto image = make<Image>();
    image->setBitmap(snapshot);
    image->setPixelSnapping(true);
    // The window's centre is 39 + 231 / 2 = 154.5 across and 12 + 231 / 2 = 127.5 down, so a 200
    // by 200 snapshot goes to 54.5, 27.5.
    image->setPosition(WINDOW.center() - Point{image->width(), image->height()} / 2);
    return image;
}

void GridSnapshotContainer::construct() {
    ShieldedSprite::construct();
    _frame =
        addChild(shielded(symbol(_failure ? "endstep.FrameScreenShotGridCracked" : "endstep.FrameScreenShotGrid")));
    if (const auto size = _frame->findChild<TextField>("_gridSizeTf")) {
        size->setText(_sizeLabel);
    }
    if (_failure) {
        buildFailure();
    } else {
        buildWin();
    }
    setX(WAITING_X);
}

void GridSnapshotContainer::buildWin() {
    _frame->addChild(_snapshot);
    _frame->setPosition(WIN_FRAME_POSITION);
    // Rays and flare are only prepared here; showLights() adds them.
    _rays = shielded(symbol("endstep.fx.GridRays"));
    _rays->setPosition(_frame->bounds().center());
    _rays->setScale(0.1);
    _flare = shielded(symbol("endstep.fx.Flare"));
    _flare->setPosition(_rays->position());
    _flare->setAlpha(0);
}

void GridSnapshotContainer::buildFailure() {
    // Fetched before the snapshot goes in at index 1, which pushes the cracks up to 3 and so keeps
    // them above it.
    const Ref<DisplayObject> cracks = _frame->childAt(CRACKS_INDEX);
    // Crops the cracks to the size of the snapshot, so that none show beyond a smaller board.
    cracks->setScrollRect(Rect{WINDOW.x, WINDOW.y, _snapshot->width(), _snapshot->height()});
    cracks->setPosition(_snapshot->position());
    _frame->addChildAt(_snapshot, 1);
    _frame->setPosition(CRACKED_FRAME_POSITION);

    addChild(shielded(symbol("endstep.EndFailCharacterFull")))->setPosition(CHARACTER_POSITION);
    const auto bubble = addChild(shielded(symbol("endstep.FrameMission")));
    bubble->setPosition(BUBBLE_POSITION);
    fillField(*bubble, "_label", _("- Complete the level!"));
}

void GridSnapshotContainer::trigger() {
    // Overshoots to the right by BOUNCE, then settles back at 0.
    _slide->append(tween(this).to(prop::x, 0).over(0.3), 0.2)
        .append(tween(this).to(prop::x, BOUNCE).over(0.1).ease(Ease::CubicInOut))
        .append(tween(this).to(prop::x, 0).over(0.1).ease(Ease::CubicInOut), 0.1)
        .call({this, [this] {
                   if (!_failure) {
                       showLights();
                   }
                   complete();
               }});
}

void GridSnapshotContainer::showLights() {
    addChild(_flare);
    addChild(_rays);
    // Adding the frame again moves it to the top, in front of the flare and the rays.
    addChild(_frame);
    tween(_flare).to(prop::alpha, 1).over(LIGHT_TIME);
    tween(_rays).to(prop::scale, RAYS_SCALE).over(LIGHT_TIME);
    if (settingsContext().isCanvasLayout()) {
        _raysController = make<TimedClipController>(_rays, TimedClipParams::defaultRepeat());
        _raysController->play();
        // The delay lets the first tweens finish: the flare then swings between 1 and 0.5, the
        // rays between 1.1 and 1.
        tween(_flare).to(prop::alpha, 0.5).delay(LIGHT_TIME).over(PULSE_TIME).yoyo().forever();
        tween(_rays).to(prop::scale, 1).delay(LIGHT_TIME).over(PULSE_TIME).yoyo().forever();
    }
}

void GridSnapshotContainer::dispose() {
    _slide->kill();
    // Only a win in canvas layout makes one.
    if (_raysController) {
        _raysController->dispose();
    }
    ShieldedSprite::dispose();
}

}
