/*
 * Moves cards with linear tweens, towards the book's slot or in place, and runs the callback at
 * the end. slotFor() gives the slot as a position the card can be tweened to; slide() and
 * scaleContent() make the single steps, which the public functions join on a timeline or extend as
 * one tween.
 */
#include "features/selector/cards/CardAnimator.h"

#include "features/selector/cards/SeasonCards.h"
#include "lumo/context/SettingsContext.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace quarrow::inline features {

namespace CardAnimator {
namespace {

/// The book's slot.
constexpr Point OFFSET{393, 175};
constexpr Size SLOT{339, 400};
constexpr double TRAVEL_SECONDS = 0.3;
constexpr double SHAKE_SECONDS = 0.1;
// Distances from the middle point, not from the step before: y goes to middle + 5, middle - 10,
// middle + 5.
constexpr double SHAKE_OFFSETS[]{5, -10, 5};
constexpr double VALIDATE_SECONDS = 1;

struct ScaleStep {
    double scale;
    double seconds;
};
constexpr ScaleStep PRESS{0.93, 0.1};
constexpr ScaleStep RELEASE{1, 0.4};
constexpr ScaleStep SWELL{1.1, 0.5};

Point slotFor(const BaseCard& card) {
    // Subtracts the parent's place, as a card's position is relative to it: with the parent at x
    // 100, the slot is at x 293.
    return {OFFSET.x - card.parent()->x(), OFFSET.y + settingsContext().platformHeightOffet() - card.parent()->y()};
}

auto slide(const Ref<BaseCard>& card, Point end, double seconds) {
    return tween(card).moveTo(end).over(seconds).ease(Ease::Linear);
}

auto scaleContent(BaseCard& card, ScaleStep step) {
    return tween(card.content()).to(prop::scale, step.scale).over(step.seconds).ease(Ease::Linear);
}

Ref<Timeline> press(BaseCard& card) {
    auto timeline = make<Timeline>();
    timeline->append(scaleContent(card, PRESS)).append(scaleContent(card, RELEASE));
    return timeline;
}

}

void playDecoratorLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done) {
    const Point home = card->position();
    const Point slot = slotFor(*card);
    const Point middle{(home.x + slot.x) / 2, (home.y + slot.y) / 2};
    const auto timeline = make<Timeline>();
    timeline->append(slide(card, middle, TRAVEL_SECONDS));
    for (const double offset : SHAKE_OFFSETS) {
        timeline->append(slide(card, {middle.x, middle.y + offset}, SHAKE_SECONDS));
    }
    timeline->append(slide(card, home, TRAVEL_SECONDS)).call(done);
}

void playComingSoonLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done) {
    press(*card)->call(done);
}

void playDeckValidateAnimation(const Ref<SeasonDeck>& deck, const Callback<>& done) {
    // The effect is started between the press and the swell, and the content is left at a scale of
    // 1.1.
    press(*deck)->call({deck, &SeasonDeck::playValidateTransitionFx}).append(scaleContent(*deck, SWELL)).call(done);
}

void playLockedAnimation(const Ref<BaseCard>& card, const Callback<>& done) {
    // The larger ratio makes the card cover the slot both ways: for 113 by 200, 339/113 = 3 beats
    // 400/200 = 2. Proportions are kept here, while playValidateAnimation() fits width and height
    // to the slot separately.
    const double scale = std::max(SLOT.width / card->width(), SLOT.height / card->height());
    slide(card, slotFor(*card), TRAVEL_SECONDS).to(prop::scale, scale).repeat(1).yoyo().onComplete(done);
}

void playValidateAnimation(const Ref<BaseCard>& card, const Callback<>& done) {
    slide(card, slotFor(*card), VALIDATE_SECONDS)
        .to(prop::width, SLOT.width)
        .to(prop::height, SLOT.height)
        .onComplete(done);
}

}

}
