/*
 * Queues boosters and suggests them one by one on a sliding panel, with an arrow and a glow on the
 * suggested button. On each frame update may take the next candidate, unless one is shown or the
 * prompter is locked or paused; prompt then slides the panel in and starts a timer that calls
 * close. _shown stays set until onClosed, after the slide out, so no other prompt can start in
 * between.
 */
#include "features/boosters/BoosterPrompter.h"

#include "domain/tutorial/TutorialGate.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/Time.h"
#include "platform/core/MainLoop.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/SPButton.h"

namespace quarrow::inline features {
namespace {

constexpr Rect PICTURE{142, 15, 85, 85};
constexpr Point BUTTON_POSITION{128, 94};
constexpr double BUTTON_WIDTH = 75;
constexpr double GLOW_BLUR = 17;
constexpr int PULSE_REPEATS = 20;
constexpr Point ARROW_OFFSET{10, -46};
constexpr double ARROW_BOB = 11;
constexpr double FADE_SECONDS = 0.3;
constexpr double FROM_PROMPT_SECONDS = 5;

constexpr auto glowBlur = property<&GlowFilter::blur, &GlowFilter::setBlur>;

/// The lowest is prompted first.
int priorityOf(const Ref<BoosterView>& button) {
    switch (button->boBooster()->category()) {
    case BoBooster::CATEGORY_REFILL:
    case BoBooster::CATEGORY_SELECTOR:
        return 1;
    case BoBooster::CATEGORY_FREEZE:
        return 2;
    case BoBooster::CATEGORY_SHIELD:
        return 3;
    case BoBooster::CATEGORY_SOLVER:
        return 4;
    case BoBooster::CATEGORY_SONAR:
        return 5;
    default:
        return 6;
    }
}

void raiseFor(double seconds, const Ref<BoosterView>& button, bool BoosterView::*flag) {
    BoosterView& owner = *button;
    owner.*flag = true;
    AnimationClock::main().delayedCall(seconds, {button, [&owner, flag] { owner.*flag = false; }});
}

}

void BoosterPrompter::construct() {
    Sprite::construct();
    _background = addChild(toGpuImage("sales_prompt_frame_background"));
    _picture = addChild(make<Image>(ResX::createEmptyTexture()));
    _picture->setPosition(PICTURE.x, PICTURE.y);
    _picture->setSize(PICTURE.width, PICTURE.height);
    _button = addChild(make<SPButton>("---", BUTTON_WIDTH, SPButton::USE));
    _button->setPosition(BUTTON_POSITION);
    _button->onClick = {this, &BoosterPrompter::onPromptButton};
    _arrow = toGpuImage("icon_arrow_prompt");
    _arrow->setAlpha(0);
    _arrow->setTouchable(false);
    _glow = make<GlowFilter>(Glow{.color = 0xFFFFFF, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR, .strength = 3});
    // Parked just off the left edge; prompt slides it to 0 and close brings it back here.
    setX(-_background->width());
    on(DisplayEvent::GPU_FRAME, this, &BoosterPrompter::update);
}

void BoosterPrompter::dispose() {
    stopMoving();
    _candidates.clear();
    _shown = nullptr;
    Sprite::dispose();
}

void BoosterPrompter::add(const Ref<BoosterView>& button) {
    const TutorialGate& tutorial = TutorialGate::instance();
    if (!button || std::ranges::find(_candidates, button) != _candidates.end() || tutorial.active() ||
        tutorial.isInCoreTuto() || !TutorialState::EoFUE()) {
        return;
    }
    _candidates.push_back(button);
    // Descending numbers put the most urgent at the back, where update pops it: 1, 4, 2 become 4,
    // 2, 1. Among equals the order of arrival is kept, so the latest is prompted first.
    std::ranges::stable_sort(_candidates, std::greater{}, priorityOf);
}

void BoosterPrompter::update() {
    // Only the last candidate is looked at, so while its category cools down the others wait as
    // well.
    if (_paused || lock || _shown || _candidates.empty() || !hasCooledDown(*_candidates.back())) {
        return;
    }
    const Ref<BoosterView> button = _candidates.back();
    _candidates.pop_back();
    // The candidate has already left the queue, so one without a picture is dropped; prompt needs
    // image() for the glow.
    if (button->image() && (button->amount() > 0 || TutorialState::EoFUE())) {
        prompt(button);
    }
}

bool BoosterPrompter::hasCooledDown(const BoosterView& button) const {
    // Before the first prompt the stored category is empty and matches none, so nothing waits.
    // Afterwards only the category shown last is held back, until more than 30 * 1000 = 30000 ms
    // have passed since its panel was gone.
    return _previousCategory != button.boBooster()->category() ||
           double(Time::relative() - _previousEnd) > INTERVAL_TIME * 1000;
}

void BoosterPrompter::prompt(const Ref<BoosterView>& button) {
    raiseFor(DISPLAY_TIME, button, &BoosterView::prompterDuringContext);
    _shown = button;
    _previousCategory = button->boBooster()->category();

    if (const Ref<Texture> texture = button->getImgTexture()) {
        _picture->setTexture(texture);
    }
    const bool owned = button->amount() > 0;
    _button->setType(owned ? SPButton::USE : SPButton::BUY);
    _button->setText(owned ? _("Activate!") : _("Buy!"));

    AnimationClock& clock = AnimationClock::main();
    clock.tween(this).to(prop::x, 0).over(ANIM_SPEED).ease(Ease::BounceOut);
    // Counted from the start of the slide in: 0.7 + 15 = 15.7 seconds, which leaves the panel 15
    // at rest.
    _closingTimer = clock.delayedCall(ANIM_SPEED + DISPLAY_TIME, {this, [this] { close(); }});

    // One filter serves both pictures, so a single tween makes them pulse together.
    _picture->setFilter(_glow);
    button->image()->setFilter(_glow);
    // On the frames' own times the blur would differ a little at every round, and the glows would be pictures never
    // drawn before at every frame; at the frame rate's beat each half-cycle shows the looks of the one before.
    clock.tween(_glow)
        .fromTo(glowBlur, 0, GLOW_BLUR)
        .over(ANIM_SPEED)
        .ease(Ease::Linear)
        .beat(MainLoop::FRAME_MS / 1000)
        .repeat(PULSE_REPEATS)
        .yoyo();
    pointAt(*button);
}

void BoosterPrompter::pointAt(const BoosterView& button) {
    if (!parent()) {
        return;
    }
    // The arrow goes into the parent, not the panel, because the button's position is measured
    // there; this holds as long as both share that parent. Setting the position also undoes the
    // bob of an earlier prompt.
    parent()->addChild(_arrow)->setPosition(button.position() + ARROW_OFFSET);
    AnimationClock& clock = AnimationClock::main();
    clock.tween(_arrow).to(prop::alpha, 1).over(ANIM_SPEED).ease(Ease::Linear);
    clock.tween(_arrow)
        .by(prop::y, ARROW_BOB)
        .delay(ANIM_SPEED)
        .over(ANIM_SPEED)
        .ease(Ease::QuadInOut)
        .repeat(PULSE_REPEATS)
        .yoyo();
}

void BoosterPrompter::stopMoving() {
    AnimationClock& clock = AnimationClock::main();
    clock.killTweensOf(this);
    clock.killTweensOf(_glow);
    clock.killTweensOf(_arrow);
    if (const Ref<Tween> timer = std::exchange(_closingTimer, nullptr)) {
        timer->kill();
    }
}

void BoosterPrompter::close(const Callback<>& onComplete) {
    if (!_shown) {
        onComplete();
        return;
    }
    // A close without a callback, such as the timer's, leaves a waiting one in place; a new
    // callback replaces it.
    if (onComplete) {
        _onClosed = onComplete;
    }
    // This also kills the closing timer, which would otherwise cut a later prompt short.
    stopMoving();
    AnimationClock& clock = AnimationClock::main();
    clock.tween(this)
        .to(prop::x, -_background->width())
        .over(ANIM_SPEED)
        .ease(Ease::QuadInOut)
        .onComplete({this, &BoosterPrompter::onClosed});
    clock.tween(_glow).to(glowBlur, 0).over(ANIM_SPEED).ease(Ease::Linear);
    clock.tween(_arrow).to(prop::alpha, 0).over(ANIM_SPEED).ease(Ease::Linear);
}

void BoosterPrompter::onClosed() {
    _previousEnd = Time::relative();
    _picture->setFilter(nullptr);
    // _shown is emptied before the callback runs, so the caller already finds the prompter free.
    std::exchange(_shown, nullptr)->image()->setFilter(nullptr);
    _onClosed.consume();
}

void BoosterPrompter::hide() {
    _paused = true;
    // Stops a fade left by show, whose completion would lift the pause again.
    killTweensOf(this);
    tween(this).to(prop::alpha, 0).over(FADE_SECONDS).ease(Ease::CubicInOut);
    // Without a prompt on show this passes an empty button, which add ignores. The pause keeps a
    // button put back here from being prompted while hidden.
    add(_shown);
    close();
}

void BoosterPrompter::show() {
    tween(this).to(prop::alpha, 1).over(FADE_SECONDS).ease(Ease::CubicInOut).onComplete({this, [this] {
                                                                                             _paused = false;
                                                                                         }});
}

void BoosterPrompter::onPromptButton() {
    // The copy holds the button even if the click ends the prompt. The flag goes up first, so that
    // whoever handles the click can read it.
    if (const Ref<BoosterView> button = _shown) {
        raiseFor(FROM_PROMPT_SECONDS, button, &BoosterView::prompterFromContext);
        button->doClick();
    }
}

}
