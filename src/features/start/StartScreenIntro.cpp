/*
 * Plays the mobile title sequence and the button animations. Clouds drift apart, the title and the
 * buttons fade in, and onIntroComplete then lets the waiting popups through and dispatches IDLE. A
 * lone button goes on to pulse, and until stopPulse a touch elsewhere on the screen counts as
 * pressing it. The pulse and the animation of a chosen button share one overlay image, which
 * placeOverlayOn restores before each use.
 */
#include "features/start/StartScreen.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/SagaButton.h"

namespace quarrow::inline features {
namespace {

// Seconds.
constexpr double CLOUDS_DELAY = 0.6;
constexpr double SLOW_CLOUD_TIME = 2.2;
constexpr double FAST_CLOUD_TIME = 1.1;
// Counted from startIntroAnim like CLOUDS_DELAY, so the title begins 0.2 s after the clouds start
// to move.
constexpr double TITLE_DELAY = 0.8;
constexpr double TITLE_FADE = 1.1;
constexpr double BUTTONS_DELAY = 0.5;
constexpr double BUTTONS_FADE = 0.5;
// Counted from displayTitle and shorter than TITLE_FADE: in a full intro the end comes at about
// 1.3 s, while the title goes on fading in until 1.9 s.
constexpr double END_DELAY = 0.5;
constexpr double PULSE_HALF = 1;
constexpr double CHOICE_TIME = 0.8;

constexpr double TITLE_Y = 118;
constexpr double BASELINE_GAP = 10;
constexpr double OVERLAY_RISE = 8;
constexpr double PULSE_ALPHA = 0.5;

Ref<Image> createCloud(std::string_view name, bool onRight = false) {
    Ref<Image> cloud = createImage(name);
    cloud->setPosition(onRight ? settingsContext().WIDTH - cloud->width() : 0,
                       settingsContext().HEIGHT - cloud->height());
    return cloud;
}

Ref<Animation> driftAway(const Ref<Image>& cloud, double x, double seconds) {
    return tween(cloud).to(prop::x, x).to(prop::alpha, 0).over(seconds);
}

}

void StartScreen::startIntroAnim() {
    if (!TamselConfig::instance().isMobile()) {
        return;
    }
    displayClouds();
    delayedCall(CLOUDS_DELAY, {this, &StartScreen::animateClouds});
    delayedCall(TITLE_DELAY, {this, [this] { displayTitle(); }});
}

void StartScreen::displayClouds() {
    addChild(introLayer);
    // The clouds are made on the first run only; the buttons are hidden on every run, since a
    // rebuild brings new ones.
    if (!_cloud1) {
        _cloud1 = introLayer->addChild(createCloud("cloud1"));
        _cloud2 = introLayer->addChild(createCloud("cloud2", true));
        _cloud3 = introLayer->addChild(createCloud("cloud3"));
    }
    for (const Ref<SagaButton>& button : _sagaButtons) {
        button->setAlpha(0);
    }
}

void StartScreen::animateClouds() {
    // The timeline is built once, so a repeated intro leaves the clouds where they drifted,
    // transparent.
    if (!_cloudTimeline) {
        _cloudTimeline = make<Timeline>();
        _cloudTimeline->appendTogether({driftAway(_cloud1, -_cloud1->width(), SLOW_CLOUD_TIME),
                                        driftAway(_cloud2, settingsContext().WIDTH, FAST_CLOUD_TIME),
                                        driftAway(_cloud3, -_cloud3->width(), FAST_CLOUD_TIME)});
    }
}

void StartScreen::displayTitle(bool instant) {
    // The baseline's texture is localized, so an instant rebuild fetches it again; the logo is
    // kept.
    if (instant && _titleBaseline) {
        std::exchange(_titleBaseline, nullptr)->removeAndDispose();
    }
    ResX& resources = ResX::instance();
    if (!_titleLogo) {
        _titleLogo = addTitlePiece(resources.getTexture("title_logo"), TITLE_Y, instant);
    }
    if (!_titleBaseline) {
        // Placed below the logo: a logo 200 high puts the baseline at 118 + 200 + 10 = 328.
        _titleBaseline = addTitlePiece(resources.getTexture("title_baseline", {.localized = true}),
                                       TITLE_Y + _titleLogo->height() + BASELINE_GAP, instant);
    }
    if (!instant) {
        for (const Ref<SagaButton>& button : _sagaButtons) {
            tween(button).to(prop::alpha, 1).over(BUTTONS_FADE).delay(BUTTONS_DELAY);
        }
    }
    // Instant or not, the title leads to onIntroComplete, so a rebuilt screen becomes idle too.
    delayedCall(END_DELAY, {this, &StartScreen::onIntroComplete});
}

Ref<Image> StartScreen::addTitlePiece(const Ref<Texture>& texture, double y, bool instant) {
    auto piece = introLayer->addChild(make<Image>(texture));
    piece->setPosition((settingsContext().WIDTH - piece->width()) / 2, y);
    if (!instant) {
        tween(piece).fromTo(prop::alpha, 0, 1).over(TITLE_FADE);
    }
    return piece;
}

void StartScreen::onIntroComplete() {
    if (_sagaButtons.size() == 1) {
        startPulse(_sagaButtons.front());
    }
    if (const auto& panel = TamselViewsStateHelper::sidePanelRoot()) {
        panel->setVisible(true);
    }
    // Unlocked before IDLE goes out, so its listeners find the popup queue already open.
    MessageBoxManager::instance().sequencer()->setLocked(false);
    dispatch(IDLE);
}

void StartScreen::startPulse(const Ref<SagaButton>& button) {
    // Ends an earlier pulse first, or its timeline would run on and the touch listener could be
    // added twice.
    stopPulse();
    // The fade from displayTitle is due at the same moment, 0.5 s after the title, and would fight
    // over the same alpha.
    killTweensOf(button);
    placeOverlayOn(*button);
    _introTweenline = make<Timeline>();
    // One round lasts 2 s: the button brightens from 0.5 to 1 and dims back, while the overlay
    // swells during the first 0.8 s.
    _introTweenline->append(tween(button).fromTo(prop::alpha, PULSE_ALPHA, 1).over(PULSE_HALF).ease(Ease::Linear))
        .append(tween(button).to(prop::alpha, PULSE_ALPHA).over(PULSE_HALF).ease(Ease::Linear))
        .insert(0, swellOverlay())
        .setRepeat(Animation::FOREVER);
    on(TouchEvent::TOUCH, this, &StartScreen::onTouchAnywhere);
}

void StartScreen::stopPulse() {
    // The timeline marks the whole pulse: when it is set, the overlay exists and the listener is
    // on.
    if (_introTweenline) {
        disposeAndReset(_introTweenline);
        _tapOverlay->setAlpha(0);
        off(TouchEvent::TOUCH, this, &StartScreen::onTouchAnywhere);
    }
}

void StartScreen::onTouchAnywhere(const TouchData& event) {
    const Ref<SagaButton> button = _sagaButtons.front();
    const std::optional<Touch> touch = getTouch(event);
    // A touch ending on the button is left out because the button reports that press itself, and
    // the quest would be triggered twice.
    if (touch && touch->phase == TouchPhase::Ended && !event.touchOver(button)) {
        button->bubble(ButtonEvent::TRIGGERED);
    }
}

void StartScreen::placeOverlayOn(const SagaButton& button) {
    if (!_tapOverlay) {
        _tapOverlay = createImage("tap_overlay");
        _tapOverlay->centerPivot();
        // Lets touches through to the button underneath.
        _tapOverlay->setTouchable(false);
    }
    // The previous swell left the scale at 2.1 by 2 and the alpha at 0; the scale must be back at
    // 1 before the height is used below.
    _tapOverlay->setScale(1);
    _tapOverlay->setAlpha(1);
    _tapOverlay->setPosition(button.x() + button.width() / 2, button.y() - OVERLAY_RISE + _tapOverlay->height() / 2);
    introLayer->addChild(_tapOverlay);
}

Ref<Animation> StartScreen::swellOverlay() {
    // Needs placeOverlayOn beforehand, which creates the image and resets the values this tween
    // starts from.
    return tween(_tapOverlay)
        .to(prop::scaleX, 2.1)
        .to(prop::scaleY, 2)
        .to(prop::alpha, 0)
        .over(CHOICE_TIME)
        .ease(Ease::Linear);
}

void StartScreen::sagaButtonSelectTransition(const Ref<SagaButton>& chosen) {
    for (const Ref<SagaButton>& button : _sagaButtons) {
        // The chosen button is blocked as well, so a second press cannot start another transition;
        // sagaButtonResetState undoes this.
        button->setTouchable(false);
        if (button != chosen) {
            tween(button).to(prop::alpha, 0).over(CHOICE_TIME).ease(Ease::Linear);
        }
    }
}

void StartScreen::sagaButtonResetState() {
    for (const Ref<SagaButton>& button : _sagaButtons) {
        // A fade still running would pull the alpha down again after it is restored.
        killTweensOf(button);
        button->setAlpha(1);
        button->setTouchable(true);
    }
}

void StartScreen::playOverlayAnimOnButton(const Ref<SagaButton>& button, const Callback<>& onEnd) {
    placeOverlayOn(*button);
    swellOverlay()->onComplete(onEnd);
}

}
