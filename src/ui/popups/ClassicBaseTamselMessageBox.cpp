/*
 * Moves a popup's content in and out, and lets a flat panel be swiped away. While anything moves,
 * a bitmap snapshot in _cache takes the place of the live _mbContent, and uncacheContent() swaps
 * them back. The same two movements serve opening and closing as well as being covered by another
 * popup and coming back, and _cover keeps the latter two from overlapping. Input to the content is
 * off from the start of a movement until the popup has arrived.
 */
#include "ui/popups/ClassicBaseTamselMessageBox.h"

#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/DisplayObjectHelpers.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/FlatPanelSlider.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/buttons/IButtonDataProvider.h"

namespace quarrow::inline ui {
namespace {

constexpr double INTRO_DELAY = 0.1;
constexpr double INTRO_TIME = 0.3;
constexpr Point MOBILE_INTRO_OFFSET{300, 0};
constexpr Point WEB_INTRO_OFFSET{0, 100};
constexpr double OUTRO_TIME = 0.5;
constexpr double MOBILE_OUTRO_OVERSHOOT = 10;
constexpr double WEB_OUTRO_Y = -100;

// Below this a sideways movement counts as a press and leaves the live content in place.
constexpr double SLIDE_MIN_DELTA = 15;
/// A swipe over this share of the screen's width closes the popup.
constexpr double CLOSING_SWIPE = 0.25;
constexpr double SLIDE_BACK_TIME = 0.3;

constexpr double CLOSE_HIT_MARGIN = 12;

}

// The group exists before construct() calls createMbContainer().
ClassicBaseTamselMessageBox::ClassicBaseTamselMessageBox() : _buttonsGroup(make<Sprite>()) {}

void ClassicBaseTamselMessageBox::construct() {
    ClassicEmptyMessageBox::construct();
    _mbContent = addChild(createMbContainer());
    instanitateCloseButton();
}

void ClassicBaseTamselMessageBox::instanitateCloseButton() {
    // Only made here, not displayed. It is kept in its field while off the display, so that it can
    // be added again.
    _closeButton = Mb::dataProvider().createCloseButton();
    _closeButton->setName("closeButton");
    _closeButton->on(MouseEvent::MOUSE_DOWN, this, &ClassicBaseTamselMessageBox::playCloseSound);
}

void ClassicBaseTamselMessageBox::playCloseSound() {
    SoundManager::instance().PlaySound(closeSoundClass());
}

Ref<Object> ClassicBaseTamselMessageBox::element(std::string_view name) const {
    if (name == "closeButton") {
        return _closeButton;
    }
    if (name == "buttonsGroup") {
        return _buttonsGroup;
    }
    // An unknown name gives null.
    return name == "picture" ? picture() : nullptr;
}

void ClassicBaseTamselMessageBox::registerButton(const Ref<Sprite>& button, const Callback<>& callback) {
    _buttonsHelper->registerButton(button, callback);
}

void ClassicBaseTamselMessageBox::unregisterButton(const Ref<Sprite>& button) {
    _buttonsHelper->unregisterButton(button);
}

void ClassicBaseTamselMessageBox::setContentInput(bool enabled) {
    _mbContent->setTouchable(enabled);
}

// The snapshot

void ClassicBaseTamselMessageBox::cacheContent() {
    // Made before the check, so callers can use _cache unchecked after this call. Without a screen
    // controller, or with bounds under one pixel, it stays an empty image off the display and the
    // live content remains.
    _cache = make<Image>();
    const Rect bounds = defaultMbBounds();
    const Ref<IPopupScreens> screens = TamselMessageBoxManager::instance().screenController();
    if (screens && bounds.width >= 1 && bounds.height >= 1) {
        screens->suspendRefresh();
        // As many pixels as it covers in the window, so that the content does not go soft while it moves.
        const double density = std::max(1.0, globalMatrix().a);
        // Rounded up so that a part pixel at the edge is not cut off: 300 by 200.5 at density 1.5
        // needs 450 by 301.
        const auto bitmap = make<Bitmap>(ceilToInt(bounds.width * density), ceilToInt(bounds.height * density));
        // The drawing is enlarged by the density, and the texture is told the same density, so the
        // image keeps the content's size on screen.
        bitmap->draw(*_mbContent, getCacheMatrix(bounds).then(Matrix::scaling(density, density)));
        _cache->setTexture(make<Texture>(bitmap, density));
        _cache->readjustSize();
        _cache->setPixelSnapping(true);
        _cache->setTouchable(false);
        setCachePosition(*_cache, bounds.x, bounds.y);
        // Only after the drawing is done does the snapshot replace the content.
        _mbContent->removeFromParent();
        addChild(_cache);
    }
    // The place of rest. Swipes are measured from it and an abandoned one returns to it.
    _initialCachedContentPos = _cache->position();
}

void ClassicBaseTamselMessageBox::dropCache() {
    // Emptying the field first makes a second call harmless. The tweens are killed because their
    // completion would act on a popup that has moved on.
    if (const Ref<Image> cache = std::exchange(_cache, nullptr)) {
        killTweensOf(cache);
        cache->removeAndDispose();
        // The texture was made for this one snapshot, so it goes with it; an empty image has none.
        if (cache->texture()) {
            cache->texture()->dispose();
        }
    }
    // The next swipe has to pass SLIDE_MIN_DELTA again.
    _isSliding = false;
}

void ClassicBaseTamselMessageBox::uncacheContent() {
    dropCache();
    addChild(_mbContent);
    ClassicEmptyMessageBox::uncacheContent();
    if (settingsContext().isMobileLayout() && _closeButton) {
        DisplayObjectHelpers::GenerateAndSetHitZone(_closeButton, false, CLOSE_HIT_MARGIN);
    }
}

// Movements

ClassicBaseTamselMessageBox::Slide ClassicBaseTamselMessageBox::getDisplayTweenParams(Point rest) const {
    // This is where the entry starts, not where it ends. From a rest at (20, 40) the mobile popup
    // comes in from (320, 40), the web one from (20, 140).
    return {rest + (TamselConfig::instance().isMobile() ? MOBILE_INTRO_OFFSET : WEB_INTRO_OFFSET), INTRO_DELAY,
            INTRO_TIME};
}

ClassicBaseTamselMessageBox::Slide ClassicBaseTamselMessageBox::getHideTweenParams(Point rest) const {
    // Mobile leaves to the left by its full width and a little more, so a width of 400 ends at x
    // -410; the web popup leaves upwards.
    const Point away = TamselConfig::instance().isMobile() ? Point{-initialWidth() - MOBILE_OUTRO_OVERSHOOT, rest.y}
                                                           : Point{rest.x, WEB_OUTRO_Y};
    return {away, 0, OUTRO_TIME};
}

void ClassicBaseTamselMessageBox::displayContent(bool isIntro) {
    setContentInput(false);
    if (isIntro) {
        // Not at construction: the shield is cleared at a change of screens, which a sequenced popup may outlast.
        killMouseEventsOf(_mbContent);
        onDisplayIntroContent();
    } else {
        // A popup that comes back still holds the snapshot it left with. This drops it and
        // restores the live content, so that the new snapshot shows the present state.
        uncacheContent();
    }
    cacheContent();
    // The snapshot is at rest here; the tween below runs from the slide's position to that place.
    const Slide slide = getDisplayTweenParams(_cache->position());
    tween(_cache)
        .from(prop::alpha, 0)
        .from(prop::x, slide.position.x)
        .from(prop::y, slide.position.y)
        .delay(slide.delay)
        .over(slide.duration)
        .ease(Ease::CubicInOut)
        .onComplete({this, isIntro ? &ClassicBaseTamselMessageBox::onIntroComplete
                                   : &ClassicBaseTamselMessageBox::onUnstealthed});
}

void ClassicBaseTamselMessageBox::hideContent(bool isFinal) {
    setContentInput(false);
    destroyFlatPanelSlider();
    // After a swipe the snapshot already exists, and the exit carries on from where it was
    // dragged.
    if (!_cache) {
        cacheContent();
    }
    // Otherwise a running entry or slide back could finish during the exit and bring the live
    // content back.
    killTweensOf(_cache);
    const Slide slide = getHideTweenParams(_cache->position());
    tween(_cache)
        .to(prop::alpha, 0)
        .moveTo(slide.position)
        .delay(slide.delay)
        .over(slide.duration)
        .ease(Ease::CubicInOut)
        .onComplete({this, isFinal ? &ClassicBaseTamselMessageBox::onOutroComplete
                                   : &ClassicBaseTamselMessageBox::onStealthed});
    // Runs as the exit begins; onOutroComplete() follows when it ends.
    if (isFinal) {
        onHidingOutro();
    }
}

void ClassicBaseTamselMessageBox::onIntroComplete() {
    // The popup may have been disposed of during the entry.
    if (!disposed()) {
        setContentInput(true);
        ClassicEmptyMessageBox::onIntroComplete();
        createFlatPanelSlider();
    }
}

void ClassicBaseTamselMessageBox::onHiding() {
    hideContent();
}

// Being covered

void ClassicBaseTamselMessageBox::stealth() {
    // At rest the exit starts at once. During an entry the wish is only noted, and onUnstealthed()
    // carries it out; in the other two states the popup is leaving or going to, so nothing is
    // done.
    if (_cover == Cover::None) {
        _cover = Cover::Leaving;
        hideContent(false);
    } else if (_cover == Cover::Returning) {
        _cover = Cover::ReturningToLeave;
    }
}

void ClassicBaseTamselMessageBox::onStealthed() {
    if (_opaqueBg) {
        _opaqueBg->setVisible(false);
    }
    DisplayObjectHelpers::safeRemoveParent(_closeButton);
    // None stands for fully hidden as well as for open, which is why createFlatPanelSlider() also
    // asks stealthed().
    _cover = Cover::None;
    MessageBox::stealth();
}

void ClassicBaseTamselMessageBox::unstealth() {
    if (disposed()) {
        return;
    }
    if (_opaqueBg && !managesOwnBg()) {
        _opaqueBg->setVisible(true);
    }
    // Undoes the removal in onStealthed().
    if (hasCloseButton()) {
        addCloseButton();
    }
    if (_cover == Cover::None) {
        _cover = Cover::Returning;
        displayContent(false);
        MessageBox::unstealth();
        _tweenBg = true;
    }
}

void ClassicBaseTamselMessageBox::onUnstealthed() {
    uncacheContent();
    setContentInput(true);
    // The state is cleared first because stealth() starts an exit only from None. A popup covered
    // while returning thus goes from Returning to ReturningToLeave, None and Leaving.
    if (std::exchange(_cover, Cover::None) == Cover::ReturningToLeave) {
        stealth();
    }
    // Does nothing if the popup has just begun to leave again, as it is then not at rest.
    createFlatPanelSlider();
}

// Swiping

void ClassicBaseTamselMessageBox::createFlatPanelSlider() {
    const bool atRest = displayed() && !stealthed() && _cover == Cover::None;
    // Swiping closes the popup, so one without a close button gets no slider, nor does any during
    // a tutorial. An existing slider is kept.
    if (atRest && isFlatPanel() && !_slider && hasCloseButton() && _useFlatPanelSlider && !TutorialState::isActive()) {
        _slider = make<FlatPanelSlider>(this);
        _slider->on(FlatPanelSlider::EV_MOVE, this, &ClassicBaseTamselMessageBox::onSlideTo);
        _slider->on(FlatPanelSlider::EV_STOP, this, &ClassicBaseTamselMessageBox::onSlideComplete);
    }
}

void ClassicBaseTamselMessageBox::destroyFlatPanelSlider() {
    disposeAndReset(_slider);
}

void ClassicBaseTamselMessageBox::onSlideTo() {
    // A movement of 10 does nothing and one of 16 starts the slide; from then on the popup follows
    // even when the delta falls back to 5.
    if (_isSliding || std::abs(_slider->delta().x) > SLIDE_MIN_DELTA) {
        slideTo(_slider->delta().x);
    }
}

void ClassicBaseTamselMessageBox::onSlideComplete() {
    stopSliding(_slider->delta().x);
}

void ClassicBaseTamselMessageBox::slideTo(double delta) {
    if (!isFlatPanel() || !parent()) {
        return;
    }
    _isSliding = true;
    if (!_cache) {
        cacheContent();
    }
    // Takes over from a slide back that is still running, whose completion would remove the
    // snapshot under the finger.
    killTweensOf(_cache);
    // Only leftward movement counts: from a rest at 20, a delta of -60 gives -40, while 30 leaves
    // it at 20.
    _cache->setX(toInt32(_initialCachedContentPos.x + std::min(0.0, delta)));
}

void ClassicBaseTamselMessageBox::stopSliding(double delta) {
    // There is no snapshot when the press never became a slide.
    if (!isFlatPanel() || !parent() || !_cache) {
        return;
    }
    // With a width of 400, a swipe of 100 or more to the left closes. The snapshot stays where it
    // is for hideContent() to pick up.
    if (-delta >= initialWidth() * CLOSING_SWIPE) {
        hide();
        return;
    }
    // The live content returns only once the snapshot is back at rest, so the swap does not show
    // as a jump.
    tween(_cache)
        .to(prop::x, _initialCachedContentPos.x)
        .over(SLIDE_BACK_TIME)
        .onComplete({this, &ClassicBaseTamselMessageBox::uncacheContent});
}

void ClassicBaseTamselMessageBox::dispose() {
    // Comes first, so that no tween calls back into the popup while it is taken apart.
    dropCache();
    destroyFlatPanelSlider();
    // Pairs with killMouseEventsOf() in displayContent().
    restoreMouseEventsOf(_mbContent);
    // Neither need be a child at this point.
    for (const Ref<Sprite>& part : {_mbContent, _closeButton}) {
        if (part) {
            part->removeAndDispose();
        }
    }
    ClassicEmptyMessageBox::dispose();
}

}
