/*
 * Draws a friend's portrait between a background and a shadow, and slides the badges behind it out
 * and back on alternate taps. The badges are siblings in the parent's display list and this button
 * only keeps references to them, so it needs a parent before push is called. When it leaves the
 * stage or is disposed, it takes them off as well.
 */
#include "features/map/pins/MapPictureButton.h"

#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr Rect PORTRAIT{9, 9, 30, 30};
constexpr Rect PRESSED_PORTRAIT{7, 6, 37, 37};
constexpr double SPREAD_PITCH = 39;
constexpr double STACK_INSET = 4;
constexpr double SLIDE_SECONDS = 0.5;

}

MapPictureButton::MapPictureButton(const Ref<PinAssetBuilder>& builder, const Ref<LoaderDisplayObject>& picture)
    : _portrait(builder->adjust(picture, PORTRAIT, SPIN_OFFSET)) {}

void MapPictureButton::construct() {
    Sprite::construct();
    _background = addChild(createImage("friend_badge_button_out"));
    addChild(_portrait);
    _foreground = addChild(createImage("friend_badge_shadow_out"));
    on(TouchEvent::TOUCH, this, &MapPictureButton::onTouch);
    on(DisplayEvent::REMOVED_FROM_STAGE, this, &MapPictureButton::removeBadges);
}

void MapPictureButton::dispose() {
    removeBadges();
    Sprite::dispose();
}

void MapPictureButton::removeBadges() {
    // The list is emptied before the badges go, so the second call, when disposal follows removal
    // from the stage, finds nothing to do.
    for (const Ref<Sprite>& badge : std::exchange(_badges, {})) {
        badge->removeFromParent();
    }
}

void MapPictureButton::push(const Ref<Sprite>& badge) {
    _badges.push_back(badge);
    badge->setTouchable(false);
    // Each move to index 0 goes behind the one before. After pushing A and then B, the order from
    // the back is B, A, button.
    parent()->setChildIndex(this, 0);
    for (const Ref<Sprite>& stacked : _badges) {
        parent()->setChildIndex(stacked, 0);
    }
}

void MapPictureButton::onTouch(const TouchData& event) {
    if (event.touches.empty()) {
        return;
    }
    const Touch& touch = event.touches.front();
    switch (touch.phase) {
    case TouchPhase::Began:
        _isHit = true;
        break;
    case TouchPhase::Moved:
        // Sliding off the button disarms the tap and sliding back arms it again.
        _isHit = static_cast<bool>(hitTest(touch.locationIn(this), true));
        break;
    case TouchPhase::Ended:
        // The flag is cleared before showState runs, so the button returns to its "out" look after
        // the tap.
        if (std::exchange(_isHit, false)) {
            trigger();
        }
        break;
    case TouchPhase::Hover:
    case TouchPhase::Stationary:
        return;
    }
    showState();
}

void MapPictureButton::showState() {
    const std::string state = _isHit ? "pressed" : "out";
    _background->setTexture(ResX::instance().getTexture("friend_badge_button_" + state));
    _foreground->setTexture(ResX::instance().getTexture("friend_badge_shadow_" + state));
    const Rect& box = _isHit ? PRESSED_PORTRAIT : PORTRAIT;
    _portrait->setPosition(box.x, box.y);
    _portrait->setSize(box.width, box.height);
}

// Targets are counted from the button, not from where the badges are now, so a tap during a slide
// still ends in the right place. With the button at x = 100, two badges spread to 143 and 182 and
// pack to 109 and 114.
void MapPictureButton::trigger() {
    const double pitch = _spreadsNext ? SPREAD_PITCH : PACKED_PITCH;
    double target = x() + STACK_INSET;
    for (const Ref<Sprite>& badge : _badges) {
        target += pitch;
        killTweensOf(badge);
        tween(badge).to(prop::x, target).over(SLIDE_SECONDS).ease(Ease::SineOut);
    }
    _spreadsNext = !_spreadsNext;
}

}
