/*
 * Animates the sentence, character and cloud that open the end of a lost grid. The parts are first
 * set to their starting look, and the intro then brings them to rest and reports completion.
 * Skipping sets that resting look directly. The closing moves start from wherever the parts stand,
 * so they belong after the intro has ended or been skipped. Each of these steps replaces the
 * shared timeline, which keeps an earlier animation from competing with it.
 */
#include "features/gridflow/lose/FailIntroContainer.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"
#include "ui/widgets/BigWording.h"
#include "ui/widgets/GradientText.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr Rect SENTENCE_BOX{0, 0, 924, 110};
constexpr double SENTENCE_SIZE = 85;
constexpr double SENTENCE_TOP = 388;
constexpr Rgb TOP_COLOR = 0xFF8A5C;
constexpr Rgb BOTTOM_COLOR = 0xE8483F;
constexpr Glow OUTLINE{.color = 0x3C1A1A, .blurX = 6, .blurY = 6, .strength = 10};
constexpr DropShadow SHADOW{.distance = 5, .angleDegrees = 72, .alpha = 0.6, .blurX = 0, .blurY = 0};

constexpr Point CHARACTER_CORNER{378, 113 + 70};
constexpr double CLOUD_SHIFT = 25;
constexpr Point PARTICLES_OFFSET{105, 111};
constexpr double SQUASHED = 0.8;
constexpr double STRETCHED = 1.2;
constexpr double DROP_HEIGHT = 445;
constexpr Point SHAKE{0, 2.5};
constexpr double OFFER_RISE = 90;
constexpr double HEADING_Y = 144;
/// A closing move lets the character stretch first, and the sentence follows a moment after that.
constexpr double SENTENCE_EXIT_TIME = 0.2;

std::string sentenceFor(bool quit, bool timeUp) {
    if (quit) {
        return _("You Quit The Grid...");
    }
    return timeUp ? _("Time's Up...") : _("You Failed...");
}

Ref<Image> pictureOf(const std::string& text) {
    const TextFormat format{.font = "BD Cartoon Shout Mod2c Regular", .size = SENTENCE_SIZE};
    const Filters filters{make<GlowFilter>(OUTLINE), make<DropShadowFilter>(SHADOW)};
    return BigWording::centredPictureOf(
        *make<GradientText>(SENTENCE_BOX, text, format, TOP_COLOR, BOTTOM_COLOR, filters));
}

}

FailIntroContainer::FailIntroContainer(const Callback<>& onComplete, const ShieldFunction& shield, bool quit,
                                       bool timeUp)
    : ShieldedSprite(onComplete, shield), _text(sentenceFor(quit, timeUp)) {}

void FailIntroContainer::construct() {
    ShieldedSprite::construct();
    const auto particles = addChild(shielded(symbol("endstep.fx.FailParticles")));
    _cloud = addChild(shielded(symbol("endstep.fx.FailCloud")));
    _character = addChild(shielded(symbol("endstep.fx.FailCharacter")));
    _sentence = addChild(shielded(make<Sprite>()));

    _sentence->addChild(pictureOf(_text));
    // The resting height is kept for trigger() and skip(). A sentence 110 high rests at 388 + 55 =
    // 443, and starts its drop at 443 - 445 = -2.
    _sentenceY = SENTENCE_TOP + _sentence->height() / 2;
    _sentence->setPosition(CENTER_X, _sentenceY - DROP_HEIGHT);
    // The height is read before the squash below, so the place is worked out from the unsquashed
    // character.
    _character->setPosition(CHARACTER_CORNER + Point{0, _character->height()});
    _character->setAlpha(0);
    _character->setScaleY(SQUASHED);
    _cloud->setPosition(CHARACTER_CORNER + Point{CLOUD_SHIFT, 0});
    _cloud->setAlpha(0);
    _cloud->setScale(0.85);
    particles->setPosition(_cloud->position() + PARTICLES_OFFSET);

    _particles = make<TimedClipController>(particles, TimedClipParams::defaultPlayOnce());
    _rain = make<TimedClipController>(_cloud, TimedClipParams::defaultRepeat());
    if (settingsContext().isCanvasLayout()) {
        _rain->play();
    }
}

void FailIntroContainer::trigger() {
    _timeline->append(tween(_sentence).to(prop::y, _sentenceY).over(0.2))
        .call({this, &FailIntroContainer::startEffects})
        .append(tween(_cloud).to(prop::alpha, 1).to(prop::scale, 1).over(0.2), 0.1)
        .append(tween(_character).to(prop::alpha, 1).to(prop::scaleY, STRETCHED).over(0.2))
        .append(tween(_character).to(prop::scaleY, 1).over(0.08))
        .call({this, &FailIntroContainer::complete});
}

void FailIntroContainer::startEffects() {
    _shake = make<DisplayObjectShakeEffectHelper>(_sentence, SHAKE, 6, 4);
    _particles->play();
}

void FailIntroContainer::restartTimeline() {
    // The shake exists only once the sentence has landed. Clearing the member as it is read means
    // one shake is stopped only once.
    if (_shake) {
        std::exchange(_shake, nullptr)->stop();
    }
    _timeline->kill();
    // The killed timeline is replaced, so the caller adds its steps to an empty one that starts at
    // zero.
    _timeline = make<Timeline>();
}

// Killing the timeline also drops its last step, so complete() is not called from here.
void FailIntroContainer::skip() {
    restartTimeline();
    _particles->stop();
    _particles->mc()->setVisible(false);
    // Sets by hand what the killed tweens had not reached yet, including the character's vertical
    // squash.
    for (const Ref<Sprite>& part : std::array<Ref<Sprite>, 3>{_character, _cloud, _sentence}) {
        part->setAlpha(1);
        part->setScale(1);
    }
    _sentence->setY(_sentenceY);
}

void FailIntroContainer::triggerContinueUp(const Callback<>& onMoved) {
    restartTimeline();
    for (const Ref<Sprite>& part : std::array<Ref<Sprite>, 3>{_character, _cloud, _sentence}) {
        // Inserting all three at 0 makes them rise together. The move is relative: a sentence
        // resting at 443 ends at 353.
        _timeline->insert(0, tween(part).by(prop::y, -OFFER_RISE).over(0.3));
    }
    _timeline->call(onMoved);
}

// Shared start of two closing moves. It lasts 0.4 s: 0.1 for the stretch, then up to 0.3 for the
// cloud, which waits 0.1 before its 0.2 of movement.
void FailIntroContainer::dismissCharacter() {
    restartTimeline();
    _timeline->append(tween(_character).to(prop::scaleY, STRETCHED).over(0.1))
        .appendTogether({tween(_character).to(prop::alpha, 0).to(prop::scaleY, SQUASHED).over(0.2),
                         tween(_cloud).to(prop::alpha, 0).by(prop::y, -200).delay(0.1).over(0.2)});
}

void FailIntroContainer::triggerDisapearDown(const Callback<>& onGone) {
    dismissCharacter();
    // Placed by time from the start, not after the previous step, so the sentence leaves from 0.2
    // to 0.4 s and ends together with the cloud.
    _timeline->insert(SENTENCE_EXIT_TIME, tween(_sentence).by(prop::y, 500).over(0.2)).call(onGone);
}

void FailIntroContainer::triggerTreasureUp(const Callback<>& onMoved) {
    dismissCharacter();
    _timeline
        ->insert(SENTENCE_EXIT_TIME,
                 tween(_sentence).to(prop::scale, 0.9).by(prop::y, -100).over(0.2).ease(Ease::CubicIn))
        .append(tween(_sentence).to(prop::scale, 0.65).to(prop::y, HEADING_Y).over(0.1).ease(Ease::CubicOut))
        .call(onMoved);
}

void FailIntroContainer::dispose() {
    // Keeps pending steps, and the callbacks among them, from running on a disposed container.
    _timeline->kill();
    _particles->dispose();
    _rain->dispose();
    ShieldedSprite::dispose();
}

}
