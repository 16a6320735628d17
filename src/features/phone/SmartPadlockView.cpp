/*
 * Builds a padlock over two layers of dots and plays its opening as one timeline. The parts are
 * made when the view first joins the stage; after that the timeline is rewound and not rebuilt, so
 * one view can serve page after page. trigger starts the opening, or waits until the popups have
 * run out. At the end the view leaves its parent, is rewound and then dispatches COMPLETE.
 */
#include "features/phone/SmartPadlockView.h"

#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

namespace quarrow::inline features {
namespace {

// A dot's corner within its layer, and the factor for DOT_SIDE: an f of 2 makes it 48 wide.
struct Dot {
    double x, y, f;
};
constexpr std::array DOTS{Dot{0, 0, 1},     Dot{75, 74, 1},   Dot{136, 87, 2},  Dot{248, 168, 1}, Dot{357, 182, 1},
                          Dot{431, 199, 1}, Dot{421, 319, 2}, Dot{428, 529, 1}, Dot{522, 234, 1}, Dot{548, 199, 1},
                          Dot{517, 446, 2}, Dot{533, 568, 1}, Dot{619, 592, 2}};
constexpr double DOT_SIDE = 24;

Ref<Sprite> dotLayer() {
    auto layer = make<Sprite>();
    for (const Dot& dot : DOTS) {
        const auto image = layer->addChild(FxParts::image("fx_particle_dot"));
        image->setWidth(DOT_SIDE * dot.f);
        image->setHeight(DOT_SIDE * dot.f);
        image->setPosition(dot.x, dot.y);
    }
    return layer;
}

}

void SmartPadlockView::construct() {
    Sprite::construct();
    setVisible(false);
    // Heard once, so that joining the stage again doesn't build the parts twice.
    once(DisplayEvent::ADDED_TO_STAGE, this, &SmartPadlockView::build);
}

void SmartPadlockView::build() {
    _padLock = make<PictoButton>("button_lock", PictoOptions{.sound = "ButtonPressed"});
    addChild(_particles);
    addChild(_padLock);
    const auto first = _particles->addChild(dotLayer());
    const auto second = _particles->addChild(dotLayer());
    // The turned layer reaches up and left from its origin, so its origin goes to plus half its
    // size where the first layer's goes to minus half. Both cover the same box, 667 by 640, around
    // the padlock's centre.
    second->setRotation(Angle::fromDegrees(180));
    first->setPosition(-first->width() / 2, -first->height() / 2);
    second->setPosition(second->width() / 2, second->height() / 2);
    // The pivot in the middle lets the padlock shrink and swell on the spot, and makes `padlockX`
    // and `padlockY` its centre.
    _padLock->setPivotX(_padLock->width() / 2);
    _padLock->setPivotY(_padLock->height() / 2);
    placePadlock();

    _animator = make<Timeline>();
    _animator->insert(0, tween(_padLock).to(prop::scale, 0.8).over(0.3).ease(Ease::StrongOut));
    _animator->insert(0.3, tween(_padLock).to(prop::scale, 1.4).to(prop::alpha, 0.0).over(0.3).ease(Ease::CubicOut));
    _animator->insert(0.4, tween(_particles)
                               .to(prop::scaleX, 0.7)
                               .to(prop::scaleY, 0.9)
                               .to(prop::alpha, 1.0)
                               .over(0.3)
                               .ease(Ease::QuadOut));
    // The last part starts at 0.5 and takes 0.8, so the opening ends after 1.3 seconds; the
    // padlock itself has faded by 0.6.
    _animator->insert(0.5, tween(_particles).to(prop::scale, 1.3).to(prop::alpha, 0.0).over(0.8).ease(Ease::QuadOut));
    _animator->onComplete({this, &SmartPadlockView::onComplete});
    // Holds the new timeline at its start and gives the dots their first alpha and scale.
    resetLayout();
}

void SmartPadlockView::placePadlock() {
    if (_padLock) {
        _padLock->setPosition(padlockX, padlockY);
        _particles->setPosition(padlockX, padlockY);
    }
}

void SmartPadlockView::resetLayout() {
    // Before the view has been on the stage there is nothing to rewind.
    if (!_animator) {
        return;
    }
    _animator->seek(0);
    _animator->pause();
    _particles->setAlpha(0);
    _particles->setScale(0.1);
    _padLock->setScale(1);
    _padLock->setAlpha(1);
    _opening = false;
}

void SmartPadlockView::updatePage(const Ref<BonusPageModel>& page, bool unlockable) {
    _page = page;
    _isPageUnlockable = unlockable;
}

void SmartPadlockView::trigger() {
    _isPageUnlockable = true;
    if (!popupShowsOrWaits()) {
        startUnlock();
        return;
    }
    // The listener stays on after an event that finds another popup waiting; startUnlock takes it
    // off.
    MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, [this] {
        if (!popupShowsOrWaits()) {
            startUnlock();
        }
    });
}

bool SmartPadlockView::popupShowsOrWaits() {
    // A popup asked for with the page's arrival, as its predecessor's completion is, waits in the sequencer for its
    // turn; the padlock opens once it has come and gone, in view.
    const MessageBoxManager& popups = MessageBoxManager::instance();
    return popups.messageBoxCount() > 0 || (popups.sequencer() && !popups.sequencer()->heldMessageBoxes().empty());
}

void SmartPadlockView::startUnlock() {
    // Taken off before the test, so that a refusal also ends the waiting. updatePage can withdraw
    // the permission while popups are still up.
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    if (!_isPageUnlockable) {
        warning("Attempted to unlock a page that is not unlockable!");
        return;
    }
    setTouchable(false);
    _opening = true;
    // The timeline is made in build, so the view must have been on the stage by now.
    _animator->play();
    SoundManager::instance().PlaySound("UnlockPage");
}

void SmartPadlockView::onComplete() {
    removeFromParent();
    setTouchable(true);
    // Rewound before COMPLETE goes out, so a listener finds a view that can be shown again.
    resetLayout();
    dispatch(COMPLETE);
}

void SmartPadlockView::dispose() {
    // The manager is shared, so the listener goes by hand: a later event must not start an opening
    // whose timeline is gone.
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    disposeAndReset(_animator);
    Sprite::dispose();
}

}
