/*
 * Runs the stack of settings pages, in which each page holds the one above it and listens for its
 * CLOSED event. A new page travels up to the topmost one, which either fades out beneath it or, if
 * not retractable, closes and lets the page below stack the newcomer.
 */
#include "features/settings/MobileDockContent.h"

#include "platform/tween/Tweens.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

void fade(const Ref<DisplayObject>& page, double alpha, double seconds, double delay = 0) {
    if (seconds > 0) {
        tween(page).to(prop::alpha, alpha).over(seconds).delay(delay);
    } else {
        page->setAlpha(alpha);
    }
}

}

Ref<MobileDockContent> MobileDockContent::top() {
    return _next ? _next->top() : Ref<MobileDockContent>(this);
}

void MobileDockContent::stack(const Ref<MobileDockContent>& page, double seconds) {
    killTweensOf(this);
    if (!retractable()) {
        replace(page);
        return;
    }
    if (_next) {
        _next->stack(page, seconds);
        return;
    }
    setTouchable(false);
    fade(this, 0, seconds);

    _next = page;
    page->on(CLOSED, this, &MobileDockContent::onClosed);
    page->setAlpha(0);
    holder()->addChild(page);
    // The delay equals the fade-out: at 0.266 seconds each, the new page starts as this one
    // vanishes and is fully visible after 0.532.
    fade(page, 1, seconds, seconds);
}

void MobileDockContent::replace(const Ref<MobileDockContent>& sibling) {
    killTweensOf(this);
    setTouchable(false);
    dispatch(CLOSED, sibling);
    // A page that is already invisible needs no fade and goes at once.
    if (alpha() == 0) {
        removeFromParent();
    } else {
        tween(this).to(prop::alpha, 0).over(TWEEN_DELAY).onComplete({this, &DisplayObject::removeFromParent});
    }
}

void MobileDockContent::onClosed(const Ref<MobileDockContent>& sibling, Event& event) {
    if (_next == event.target()) {
        setTouchable(true);
        _next.reset();
    }
    if (sibling) {
        stackPage(sibling);
    } else {
        fade(this, 1, TWEEN_DELAY, TWEEN_DELAY);
        // The panel's refresh() puts back only the topmost page, so this one may have lost its
        // parent in the meantime.
        holder()->addChild(this);
    }
}

Ref<Sprite> MobileDockContent::holder() const {
    return parent() ? parent() : settingsView().as<Sprite>();
}

Ref<OptionButton> MobileDockContent::addButton(std::string text, const char* type, double y, const Callback<>& onClick,
                                               double width) {
    auto button = addCentered(make<OptionButton>(std::move(text), width, type), y);
    button->onClick = onClick;
    return button;
}

}
