/*
 * Builds one step of the map from a button, three stars and friends' portraits, and hands a single
 * marker from pin to pin. The marker and the textures sit in one SharedByPins object from the
 * runtime: setCurrent creates the marker when it is missing, takeMarker moves it under the new
 * pin, and dispose drops it for all. buildPin has to run before stars, friends or the current
 * state are set, because those read the button's size, position or id. Taps and presses come back
 * from the button as events, and the tutorial decides whether a tap goes further.
 */
#include "features/map/pins/GpuPinGroup.h"

#include "domain/gamedata/MapPositions.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/pins/GpuAvatarGroup.h"
#include "features/map/pins/PinAssetBuilder.h"
#include "features/map/pins/PinButton.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/map/AvatarFade.h"
#include "ui/effects/map/FillStarFx.h"
#include "ui/effects/map/StepSparkFx.h"
#include "ui/effects/map/Vortex.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr int STAR_COUNT = 3;
constexpr double SIDE_STAR_RISE = 11;
constexpr double MIDDLE_STAR_RISE = 7;
// The stars fill one after another, starting at frames 40, 60 and 80.
constexpr int FIRST_FILL_FRAME = 40;
constexpr int FILL_FRAME_GAP = 20;
constexpr double BADGE_INSET = 2;
// The number of images that needBadge puts into the badge; a child beyond these is a portrait.
constexpr int BADGE_FRAME_LAYERS = 3;
constexpr Rect PORTRAIT_BOX{5, 14, 38, 38};
constexpr double FRIEND_OVERLAP = 10;

/// What the pins of a run have in common.
struct SharedByPins {
    Ref<PinAssetBuilder> resources;
    Ref<Vortex> swirl;
    Ref<Sprite> badge;
    Ref<Image> badgeOverlay;
    Ref<AvatarFade> reveal;

    // Creates the badge on first use, so a portrait can be set before any pin is current. The
    // overlay is a child of the badge and starts out invisible.
    void needBadge() {
        if (!badge) {
            badge = make<Sprite>();
            badge->addChild(createImage("own_badge"));
            badge->addChild(createImage("own_badge_shadow"));
            badgeOverlay = badge->addChild(createImage("own_badge_overlay"));
            badgeOverlay->setAlpha(0);
        }
    }

    void dropMarker() {
        if (reveal) {
            // Its mask and dots come from packs that may be gone by the next map.
            std::exchange(reveal, nullptr)->clear();
        }
        // Each reference is emptied as its object goes, so a second call does nothing and the next
        // setCurrent creates the marker afresh.
        if (swirl) {
            swirl->flush();
            std::exchange(swirl, nullptr)->removeAndDispose();
        }
        if (badge) {
            // Tweens on the overlay are stopped before the badge that contains it is disposed, so
            // none goes on changing a disposed image.
            killTweensOf(std::exchange(badgeOverlay, nullptr));
            std::exchange(badge, nullptr)->removeAndDispose();
        }
    }
};

SharedByPins& shared() {
    return Runtime::get<SharedByPins>();
}

}

GpuPinGroup::GpuPinGroup(const Ref<Sprite>& container, Point position, bool isLegendary)
    : _container(container), _position(position), _isLegendary(isLegendary) {
    expose("pin", _pin);
}

void GpuPinGroup::construct() {
    IPinGroup::construct();
    Ref<PinAssetBuilder>& textures = shared().resources;
    if (!textures) {
        textures = make<PinAssetBuilder>();
    }
    // The exchange stores this pin's flag and compares the old one in the same step. A new builder
    // has already built green star pins, so a legendary first pin makes it build again in purple;
    // further legendary pins reuse those textures until a flush clears ready.
    if (std::exchange(textures->isLegendary, _isLegendary) != _isLegendary || !textures->ready) {
        textures->build();
    }
    _friends = make<GpuAvatarGroup>(textures, this);
    _container->addChild(Ref<DisplayObject>(this));
}

void GpuPinGroup::dispose() {
    // The marker may be a child of this group, so it is taken out before the base class disposes
    // the group.
    shared().dropMarker();
    _friends->dispose();
    IPinGroup::dispose();
    removeFromParent();
}

Ref<PinAssetBuilder> GpuPinGroup::resources() {
    return shared().resources;
}

Ref<PinButton> GpuPinGroup::pin() const {
    return _pin;
}

// Replaces an earlier button, if there is one. The lower-cased type becomes the button's id, which
// is part of its texture keys, and _baseType keeps it so that unSetCurrent can go back to it.
void GpuPinGroup::buildPin(std::string_view type, int stepIndex, int number) {
    _stepIndex = stepIndex;
    if (_pin) {
        _pin->removeAndDispose();
    }
    _baseType = toLowerCase(type);
    _pin = addChild(make<PinButton>(_baseType, resources(), number));
    // Half the size is cut to a whole number, which keeps the pin on whole pixels if the step is:
    // with a width of 53 and a step at x = 100, the pin starts at 100 - 26 = 74.
    _pin->setPosition(_position.x - toInt32(_pin->width() / 2), _position.y - toInt32(_pin->height() / 2));
    _pin->on(ButtonEvent::TRIGGERED, this, &GpuPinGroup::onTriggered);
    _pin->on(PinButton::PRESSED, this, [this] { setSwirlTouched(true); });
    _pin->on(PinButton::RELEASED, this, [this] { setSwirlTouched(false); });
}

void GpuPinGroup::onTriggered() {
    if (TutorialGate::instance().isButtonAllowed(this)) {
        dispatch(CLICKED);
    }
}

// Every pin listens to its own button, but the swirl is shared, so only the current pin may pass
// its presses on.
void GpuPinGroup::setSwirlTouched(bool touched) const {
    if (_isCurrent && shared().swirl) {
        shared().swirl->setTouched(touched);
    }
}

// Gives the top left corner of a star along the pin's lower edge, with the middle one 4 lower than
// its neighbours. For a step at (100, 100), a 60 by 60 pin and stars 20 wide, the corners are (70,
// 119), (90, 123) and (110, 119). An index outside 0 to 2 throws.
Point GpuPinGroup::starSlot(int index, double starWidth) const {
    const double halfWidth = _pin->width() / 2;
    const double bottom = _pin->height() / 2;
    const std::array<Point, STAR_COUNT> slots{{{-halfWidth, bottom - SIDE_STAR_RISE},
                                               {-starWidth / 2, bottom - MIDDLE_STAR_RISE},
                                               {halfWidth - starWidth, bottom - SIDE_STAR_RISE}}};
    return _position + slots.at(static_cast<std::size_t>(index));
}

void GpuPinGroup::buildStars(int count, bool animate) {
    _stars.clear();
    for (int index = 0; index < STAR_COUNT; ++index) {
        const bool isFull = index < count;
        const Ref<Image> star = _stars.emplace_back(addChild(createImage(isFull ? "star_full" : "star_empty")));
        star->setPosition(starSlot(index, star->width()));
        star->setTouchable(false);
        if (isFull && animate) {
            // The cap keeps a count above three from losing its last star: with 5, index 2 still
            // counts as last and sets off the sparks. With 2, it is index 1.
            fillStar(star, index, index + 1 == std::min(count, STAR_COUNT));
        }
    }
}

void GpuPinGroup::fillStar(const Ref<Image>& star, int index, bool isLast) {
    // The effect receives the star itself, so the slot is remembered here and put back when the
    // effect completes. Until then the star stays hidden.
    const Point slot = star->position();
    star->setVisible(false);
    const auto fill = addChild(make<FillStarFx>(FIRST_FILL_FRAME + index * FILL_FRAME_GAP, slot.x, slot.y,
                                                createImage("star_empty"), star, createImage("star_full_overlay")));
    fill->addFrameScript(fill->totalFrames, {fill, &FillStarFx::remove});
    fill->onComplete = {this, [this, star, slot, isLast] {
                            star->setPosition(slot);
                            star->setVisible(true);
                            if (isLast) {
                                sparkStars();
                            }
                        }};
}

void GpuPinGroup::sparkStars() {
    // The list holds empty stars too, so all slots spark, not just the filled ones.
    for (const Ref<Image>& star : _stars) {
        addChild(make<StepSparkFx>())->setPosition(star->position());
    }
}

// Switches the button to its current look and takes the marker if the pin was not current before.
// A disabled pin keeps its id, because the builder has no "disabled_cur" textures and looking one
// up would throw.
void GpuPinGroup::setCurrent() {
    // A locked pin has no current look.
    if (_baseType != MapPositions::Step::TYPE_DISABLED) {
        // The id has to be set first: setActive(true) keeps whatever id it finds, for example
        // "star_cur".
        _pin->setId(_baseType + "_cur");
        _pin->setActive(true);
    }
    const bool wasCurrent = std::exchange(_isCurrent, true);
    if (!shared().swirl) {
        shared().swirl = make<Vortex>();
    }
    shared().needBadge();
    if (!wasCurrent && stage()) {
        dispatch(CHANGE);
        takeMarker();
    }
}

void GpuPinGroup::takeMarker() {
    SharedByPins& marker = shared();
    // This has to be read before addChildAt, after which the swirl always has a parent.
    const bool wasShown = static_cast<bool>(marker.swirl->parent());
    addChildAt(marker.swirl, 0);
    marker.swirl->setPosition(_position);
    // Index 0 is the back, so the badge ends up behind the swirl and both lie behind the button
    // and the stars.
    addChildAt(marker.badge, 0);
    marker.badge->setPosition(_pin->x() + BADGE_INSET, _pin->y() - marker.badge->height());
    // On its first showing the marker simply appears; the fade is for a marker that comes from
    // another place.
    if (!wasShown) {
        marker.badgeOverlay->setAlpha(0);
        marker.badge->setVisible(true);
        return;
    }
    if (!marker.reveal) {
        marker.reveal = make<AvatarFade>(make<Image>(marker.resources->texture("own_mask")));
    }
    addChild(marker.reveal);
    marker.reveal->attach(marker.badge);
    marker.reveal->fadeIn();
}

void GpuPinGroup::unSetCurrent() {
    // Clearing the flag also cuts the swirl off from this pin's presses and lets a later
    // setCurrent take the marker again.
    _pin->setId(_baseType);
    _isCurrent = false;
}

void GpuPinGroup::setPlayerAvatar(const Ref<LoaderDisplayObject>& picture) {
    shared().needBadge();
    Sprite& badge = *shared().badge;
    // An earlier portrait sits at index 1, between "own_badge" and its shadow. With four children
    // one is removed, and the new portrait takes the same place, so the shadow and overlay stay
    // above it.
    while (badge.numChildren() > BADGE_FRAME_LAYERS) {
        badge.removeChildAt(1);
    }
    badge.addChildAt(resources()->adjust(picture, PORTRAIT_BOX), 1);
}

void GpuPinGroup::setFriendAvatar(const Ref<LoaderDisplayObject>& picture, const std::string& userId) {
    _friends->setFriendAvatar(picture, userId);
    placeFriends();
}

bool GpuPinGroup::addSideFriend(const Ref<LoaderDisplayObject>& picture, const std::string& userId) {
    const bool added = _friends->addSideFriend(picture, userId);
    placeFriends();
    return added;
}

void GpuPinGroup::placeFriends() {
    // Friends start 10 inside the pin's right edge: a pin at x = 74 that is 53 wide puts them at
    // 117.
    _friends->updatePosition({_pin->x() + _pin->width() - FRIEND_OVERLAP, _pin->y()});
}

void GpuPinGroup::flushFriends() {
    _friends->flushFriends();
}

std::vector<std::string> GpuPinGroup::friendIds() const {
    return _friends->friendIds();
}

}
