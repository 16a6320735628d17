#include "features/tutorial/overlay/HintCursors.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "platform/display/GpuStage.h"
#include "platform/library/Clip.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"

#include <numbers>

namespace quarrow::inline features {
namespace {

/// The tutorial's textures lie in a built-in pack, which is made current before any of them is looked up.
Ref<Texture> tutorialTexture(std::string_view name) {
    ResX::instance().lazyLoadEmbeddedPackSync(ResX::PACK_TUTO());
    return ResX::instance().getTexture(name);
}

}

// HintCursor

void HintCursor::construct() {
    Sprite::construct();
    setTouchable(false);
}

Rect HintCursor::box() const {
    const Ref<DisplayObject> space = boxSpace();
    // Without a space to measure in, the global bounds serve instead.
    return space ? boundsIn(*space) : globalBounds();
}

void HintCursor::setWatcher(Watcher watcher) {
    _watcher = std::move(watcher);
    if (_watcher) {
        on(DisplayEvent::ENTER_FRAME, this, &HintCursor::onFrame);
    } else {
        off(DisplayEvent::ENTER_FRAME, this, &HintCursor::onFrame);
    }
}

void HintCursor::onFrame() {
    if (_watcher) {
        _watcher(*this);
    }
}

// The offset counts from the rest place and doesn't add up: 5 and then 8 leaves the picture 8
// away, not 13.
void HintCursor::setOffsetX(double offset) {
    _offset.x = offset;
    picture().setX(_rest.x + offset);
}

void HintCursor::setOffsetY(double offset) {
    _offset.y = offset;
    picture().setY(_rest.y + offset);
}

// The timeline starts empty; only the hands call this, from their construct.
void HintCursor::makeTimeline() {
    _tween = make<Timeline>();
    _tween->setRepeat(Animation::FOREVER);
}

// May be called repeatedly, as reset and dispose both do. Afterwards tween() is null.
void HintCursor::dropTimeline() {
    if (_tween) {
        _tween->kill();
        _tween->clear();
        _tween = nullptr;
    }
}

void HintCursor::putOutOfUse() {
    setWatcher({});
    setScaleX(1);
    setAlpha(1);
    setVisible(false);
    killTweensOf(this);
}

void HintCursor::dispose() {
    dropTimeline();
    setWatcher({});
    Sprite::dispose();
}

// ClassicCursor

void ClassicCursor::construct() {
    HintCursor::construct();
    const Ref<Clip> asset = Classes::getClip("TutoHandAsset");
    // The labelled frames belong to the asset's first child, not to the asset itself.
    _clip = asset && asset->numChildren() > 0 ? asset->childAt(0).as<Clip>() : nullptr;
    if (!_clip) {
        _clip = make<Clip>();
    }
    addChild(_clip);
    setMouseEnabled(false);
    setMouseChildren(false);
    makeTimeline();
    touch();
}

void ClassicCursor::touch() {
    // The empty clip used for a missing asset has no such label, so it is left alone.
    if (_clip->frameOf("down")) {
        _clip->gotoAndStop("down");
    }
}

void ClassicCursor::release() {
    if (_clip->frameOf("up")) {
        _clip->gotoAndStop("up");
    }
}

// The hand also leaves its parent, while an arrow's reset only hides it in place.
void ClassicCursor::reset() {
    dropTimeline();
    putOutOfUse();
    detach();
}

Ref<DisplayObject> ClassicCursor::boxSpace() const {
    return settingsContext().nativeStage;
}

// GpuCursor

void GpuCursor::construct() {
    HintCursor::construct();
    _released = tutorialTexture(RELEASED);
    _pressedTexture = tutorialTexture(PRESSED);
    _image = addChild(make<Image>(_released ? _released : ResX::createEmptyTexture()));
    makeTimeline();
}

void GpuCursor::touch() {
    // The flag follows the call even when the texture is missing and the picture can't change.
    _pressed = true;
    if (_pressedTexture) {
        _image->setTexture(_pressedTexture);
    }
}

void GpuCursor::release() {
    _pressed = false;
    if (_released) {
        _image->setTexture(_released);
    }
}

void GpuCursor::reset() {
    dropTimeline();
    setAlpha(1);
    setVisible(false);
    killTweensOf(this);
    detach();
}

Ref<DisplayObject> GpuCursor::boxSpace() const {
    return GpuStage::instance().sceneRoot();
}

// ClassicArrow

void ClassicArrow::construct() {
    HintCursor::construct();
    const Ref<Sprite> asset = Classes::getInstance(_symbol).as<Sprite>();
    _picture = asset && asset->numChildren() > 0 ? asset->childAt(0) : Ref<DisplayObject>(make<Sprite>());
    addChild(_picture);
    setMouseEnabled(false);
    setMouseChildren(false);
}

Ref<DisplayObject> ClassicArrow::boxSpace() const {
    return settingsContext().nativeStage;
}

// GpuArrow

void GpuArrow::construct() {
    HintCursor::construct();
    const Ref<Texture> texture = tutorialTexture(TEXTURE);
    _image = addChild(make<Image>(texture ? texture : ResX::createEmptyTexture()));
    // The middle of the picture's bottom edge becomes the origin, and the quarter turn makes that
    // edge face along the x axis. A 40 by 60 picture then covers x from -60 to 0 and y from -20 to
    // 20, so 0 degrees points right, as with the classic arrow.
    _image->setPivot(_image->width() / 2, _image->height());
    _image->setRotation(Angle::fromRadians(-std::numbers::pi / 2));
    // Has to follow the base construct, which turns touch off.
    setTouchable(true);
}

Ref<DisplayObject> GpuArrow::boxSpace() const {
    return GpuStage::instance().sceneRoot();
}

}
