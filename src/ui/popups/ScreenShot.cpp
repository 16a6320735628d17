/*
 * Owns one captured texture and the image that shows it, and tracks whether the capture still
 * matches the screens. Leaving a screen marks it dirty, and the next screen to display runs the
 * callback, which can hand in a new texture through updateFrom().
 */
#include "ui/popups/ScreenShot.h"

#include "lumo/context/events/ScreenEvents.h"
#include "platform/display/Texture.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline ui {

void ScreenShot::construct() {
    image = make<Image>(ResX::createEmptyTexture());
    if (_screens) {
        _screens->dispatcher()->on(GameEvent::LEAVE_SCREEN, this, &ScreenShot::markDirty);
        _screens->dispatcher()->on(GameEvent::DISPLAY_SCREEN, this, &ScreenShot::refreshIfDirty);
        dirty = _screens->isInTransition() || _screens->isFadingIn();
    }
}

void ScreenShot::refreshIfDirty() {
    if (dirty && _lazyUpdate) {
        _lazyUpdate();
        dirty = false;
    }
}

void ScreenShot::updateFrom(const Ref<Texture>& capture, double width, double height, const Ref<Filter>& filter) {
    // The same texture may be handed in again. Releasing it then would dispose what the image is
    // about to show.
    if (capture != texture) {
        releaseTexture();
    }
    texture = capture;
    if (!image) {
        image = make<Image>(texture);
    }
    image->setTexture(texture);
    image->setSmoothing(Smoothing::Bilinear);
    // A capture of screens that are fading out or in, as by a popup at a landing, is taken again once they show.
    dirty = _screens && (_screens->isInTransition() || _screens->isFadingIn());
    if (width > 0) {
        image->setWidth(width);
    }
    if (height > 0) {
        image->setHeight(height);
    }
    if (filter) {
        image->setFilter(filter);
    }
}

void ScreenShot::releaseTexture() {
    // The empty texture comes from ResX and is not owned here, so it is let go without being
    // disposed.
    if (texture && texture != ResX::createEmptyTexture()) {
        texture->dispose();
    }
    texture = nullptr;
}

void ScreenShot::clear() {
    if (image) {
        std::exchange(image, nullptr)->removeAndDispose();
    }
    releaseTexture();
}

void ScreenShot::dispose() {
    if (_screens) {
        // The pointer is weak, so the listeners come off only while the screens still exist.
        std::exchange(_screens, nullptr)->dispatcher()->offAll(this);
    }
    clear();
    Object::dispose();
}

}
