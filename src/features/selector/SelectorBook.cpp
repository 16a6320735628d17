/*
 * Draws the belt on the screen and plays its opening in two stages. First open() fades in a
 * highlight and a lit belt while a sparkle plays at the card; then unbuckle() hides both belts and
 * lets clips on the overlay take over. The caller's callback travels through both stages and runs
 * when the belt's clip has stopped.
 */
#include "features/selector/SelectorBook.h"

#include "features/selector/cards/CardClips.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Coordinates.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr double BELT_Y = 235;
constexpr Point HIGHLIGHT{111, 71};
constexpr Point CARD_SPARKLE_SHIFT{-9, 61};
constexpr Point BELT_SPARKLE_SHIFT{-15, 15};
constexpr double CARD_SPARKLE_SCALE = 2.383;
constexpr double BELT_SPARKLE_SCALE = 1.871;
constexpr double SPARKLE_DEGREES = 90;
constexpr double GLOW_SECONDS = 1;
constexpr double BELT_DELAY = 0.2;

// The result is in the space of the object's parent, because x and y are; that is why open()
// converts it from card->parent() to the overlay. At x 100 and width 50, a shift of -9 gives 116.
Point shiftedCenter(const DisplayObject& object, Point shift) {
    return {object.x() + object.width() / 2 + shift.x, object.y() + object.height() / 2 + shift.y};
}

}

SelectorBook::SelectorBook(const Ref<Sprite>& screen, const Ref<Sprite>& overlay, const Ref<AnimationClock>& juggler)
    : _screen(screen), _overlay(overlay), _juggler(juggler), _belt(screen->addChild(createImage("cards/belt_off"))) {
    _belt->setPosition(settingsContext().WIDTH - _belt->width(), BELT_Y + settingsContext().platformHeightOffet());
}

void SelectorBook::open(const Ref<BaseCard>& card, const Ref<DisplayObject>& title, const Callback<>& done) {
    playCardClip(*_overlay,
                 {.symbol = "CardSparkle",
                  .position = gpuToClassicSpace(card->parent(), _overlay, shiftedCenter(*card, CARD_SPARKLE_SHIFT)),
                  .scale = CARD_SPARKLE_SCALE,
                  .degrees = SPARKLE_DEGREES});

    const Ref<Image> highlight = _screen->addChild(createImage("cards/icon_highlight_all_book"));
    highlight->setPosition(HIGHLIGHT.x, HIGHLIGHT.y + settingsContext().platformHeightOffet());
    // The belt is already a child; adding it again lifts it above the highlight.
    _screen->addChild(_belt);
    const Ref<Image> litBelt = _screen->addChild(createImage("cards/belt_on"));
    litBelt->setPosition(_belt->position());
    if (title) {
        _screen->addChild(title);
    }
    _juggler->tween(highlight).fromTo(prop::alpha, 0, 1).over(GLOW_SECONDS).ease(Ease::CubicInOut);
    // This fade ends last, at 0.2 + 1 = 1.2 seconds against 1 for the highlight, so the next stage
    // hangs on it.
    _juggler->tween(litBelt)
        .fromTo(prop::alpha, 0, 1)
        .over(GLOW_SECONDS)
        .delay(BELT_DELAY)
        .ease(Ease::Linear)
        .onComplete({this, [this, litBelt, done] { unbuckle(litBelt, done); }});
}

void SelectorBook::unbuckle(const Ref<Image>& litBelt, const Callback<>& done) {
    _belt->setVisible(false);
    litBelt->setVisible(false);
    // The callback goes with this clip; the sparkle runs beside it and has none.
    playCardClip(*_overlay, {.symbol = "BeltOpen", .position = _belt->position()}, done);
    playCardClip(*_overlay, {.symbol = "BeltSparkle",
                             .position = shiftedCenter(*_belt, BELT_SPARKLE_SHIFT),
                             .scale = BELT_SPARKLE_SCALE,
                             .degrees = SPARKLE_DEGREES});
}

}
