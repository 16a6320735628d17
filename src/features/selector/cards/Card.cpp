/*
 * Draws a map's card in layers and rebuilds its picture from the state: in colour when unlocked,
 * grey under an overlay when locked. A launch goes by the state too, either into the book to stay
 * or there and back with a notice. Unlocking runs as a chain, from the glow in unlock() to
 * whiten(), which sets the new state and so has the picture redrawn through onStateUpdated().
 */
#include "features/selector/cards/Card.h"

#include "domain/gamedata/BoMap.h"
#include "features/selector/cards/CardAnimator.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/display/Filters.h"
#include "platform/display/Texture.h"
#include "ui/effects/helpers/ColorFilter.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr const char* THUMB_PREFIX = "cards/icon_map_thumb_unlocked_";
constexpr double LOCKED_BRIGHTNESS = -0.3;
constexpr double LOCKED_CONTRAST = 0.05;
constexpr double LOCKED_OVERLAY_ALPHA = 0.85;
constexpr double UNLOCK_STEP_SECONDS = 0.5;
constexpr double GLOW_BLUR = 40;
constexpr int GLOW_LEGS = 4;
constexpr double HIDE_BADGES_MS = 100;
constexpr double LOCKED_NOTICE_MS = 3000;
constexpr double INSERT_NOTICE_MS = 3500;

Ref<Texture> thumbnailOf(const BoMap& map) {
    // Takes what follows the last underscore: "a_b_12" gives "12". Without an underscore rfind
    // returns npos, and adding 1 wraps to 0, so the whole name is used.
    const std::string packName = map.pack().substr(map.pack().rfind('_') + 1);
    const Ref<Texture> own = ResX::instance().getTexture(THUMB_PREFIX + packName, {.mandatory = false});
    return own ? own : ResX::instance().getTexture(std::string(THUMB_PREFIX) + "1", {.mandatory = false});
}

}

Card::Card(int sagaId, const Ref<AnimationClock>& juggler, const Setup& setup)
    : BaseCard(sagaId, juggler, setup.state, setup.prevMap), _allStars(setup.allStars) {
    // The map must not be empty: seasonId() and the thumbnail dereference it.
    _tag = setup.map;
}

void Card::construct() {
    BaseCard::construct();
    createBgFromTexture(stateTexture("cards/bg_"));
    if (_allStars) {
        _fg = addChild(createImage("cards/fg_" + sagaType() + "_all_stars"));
    }
    // The picture gets a container of its own, so that replacing it leaves the order of the layers
    // alone.
    _pictoContainer = addChild(make<Sprite>());
    createThumbFromState();
}

void Card::showInsertNotice(const Callback<>& done) {
    showNotice(settingsContext().isMobileLayout()
                   ? _("Tap the card to insert it into the Book\nand travel towards a new challenge!")
                   : _("Click on the card to insert it into the Book\nand travel towards a new challenge!"),
               INSERT_NOTICE_MS, done);
}

int Card::seasonId() const {
    return _tag->seasonId();
}

void Card::onStateUpdated() {
    createBgFromTexture(stateTexture("cards/bg_"));
    createThumbFromState();
}

void Card::createThumbFromState() {
    const Ref<Texture> texture = thumbnailOf(*_tag);
    if (!texture) {
        warning("Fallback on cards/icon_map_thumb_unlocked_1 card map thumnail failed!");
        // Leaves before the old picture is removed; if there has never been one, _picto stays
        // empty and unlock() skips its effects.
        return;
    }
    _pictoContainer->removeAndDisposeChildren();
    _picto = _pictoContainer->addChild(make<Image>(texture));
    if (_state == LOCKED) {
        const auto grey = make<ColorMatrixFilter>();
        grey->adjustBrightness(LOCKED_BRIGHTNESS);
        grey->adjustContrast(LOCKED_CONTRAST);
        grey->adjustSaturation(-1);
        _picto->setFilter(grey);
        _pictoContainer->addChild(createImage("cards/icon_map_thumb_highlight_locked"))->setAlpha(LOCKED_OVERLAY_ALPHA);
    }
}

void Card::resize(Size size) {
    BaseCard::resize(size);
    for (const Ref<Image>& picture : {_fg, _picto}) {
        if (picture) {
            picture->setSize(size.width, size.height);
        }
    }
}

void Card::playValidateAnimation(const Callback<>& done) {
    if (_state == UNLOCKED) {
        CardAnimator::playValidateAnimation(this, done);
        return;
    }
    CardAnimator::playLockedAnimation(
        this, {this, [this, done] {
                   // The first card of a season has no previous map, so the notice names its own
                   // instead.
                   showNotice(Z_("This Episode is still locked...\nReach the end of %1 to unlock it",
                                 (prevMap() ? prevMap() : _tag)->label()),
                              LOCKED_NOTICE_MS, done);
               }});
}

void Card::unlock(const Callback<>& done) {
    if (!_picto) {
        setState(UNLOCKED);
        done();
        return;
    }
    const auto glow = make<GlowFilter>(Glow{.color = 0xFFFFFF, .blurX = 0, .blurY = 0});
    _picto->setFilter(glow);
    // Three repeats after the first run make four legs of half a second, 0 to 40 to 0 to 40 to 0:
    // two glows in 2 seconds, ending without blur.
    _juggler->tween(glow)
        .to(property<&GlowFilter::blur, &GlowFilter::setBlur>, GLOW_BLUR)
        .over(UNLOCK_STEP_SECONDS)
        .ease(Ease::Linear)
        .repeat(GLOW_LEGS - 1)
        .yoyo()
        .onComplete({this, [this, done] { whiten(done); }});
}

void Card::whiten(const Callback<>& done) {
    const auto light = make<ColorFilter>();
    _picto->setFilter(light);
    _juggler->tween(light)
        .to(property<&ColorFilter::brightness, &ColorFilter::setBrightness>, 1)
        .over(UNLOCK_STEP_SECONDS)
        .ease(Ease::Linear)
        .onComplete({this, [this, done] {
                         // Cleared by hand, because setState() makes a new picture only when the
                         // state changes. The coloured picture then stands for half a second
                         // before done is called.
                         _picto->setFilters({});
                         setState(UNLOCKED);
                         _juggler->delayedCall(UNLOCK_STEP_SECONDS, done);
                     }});
}

void Card::hideBadges(const Callback<>& done) {
    OneShotTimer::after(HIDE_BADGES_MS, done);
}

}
