/*
 * Gives screens their input locks, fades and blurred background. A screen has a GPU part, itself,
 * and may have a classicContainer on the native stage, so the fades run on both. Locks are counted
 * through _locks, and input comes back with the last one unless the end transition has begun. The
 * blurred texture belongs to SharedBlur rather than to a screen, so one screen can reuse or redraw
 * what another left there.
 */
#include "ui/screens/Screen.h"

#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Images.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/input/InputRouter.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/GpuCapture.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ISettingsView.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

constexpr double FADE_TIME = 0.5;
constexpr int FADE_IN_LOCK_MS = 750;
constexpr Rgb STAGE_COLOR = 0x000000;
constexpr double BLUR_SCALE = 0.25;

struct SharedBlur {
    static SharedBlur& instance() { return Runtime::get<SharedBlur>(); }

    bool fits(Size background) const {
        // The scaled size is cut to whole pixels before comparing: a background of 1022 by 766
        // gives 255.5 by 191.5 and fits a texture of 255 by 191.
        return texture && texture->width() == std::trunc(background.width * BLUR_SCALE) &&
               texture->height() == std::trunc(background.height * BLUR_SCALE);
    }

    Ref<Texture> texture;
    /// Of the background that it was made from.
    std::string name;
};

Size sizeOf(const Ref<DisplayObject>& background) {
    if (!background) {
        return {double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
    }
    // An image counts with the size of its texture, so scaling it on display does not change the
    // size of the blur.
    if (const auto image = background.as<Image>(); image && image->texture()) {
        return {image->texture()->width(), image->texture()->height()};
    }
    return {background->width(), background->height()};
}

Ref<Texture> blur(const Ref<DisplayObject>& background, Size size, const Ref<Texture>& reused = nullptr) {
    return blurGpuContent(background,
                          {.rect = Rect{0, 0, size.width, size.height}, .scale = BLUR_SCALE, .tex = reused});
}

}

Screen::Screen(const Ref<Object>& params) : _baseParams(params) {}

void Screen::initScreen() {
    initBlurredBgTex();
}

void Screen::dispose() {
    // With the list emptied first, a lock that is released later, by its timer for instance, finds
    // nothing to erase in releaseLock and cannot turn input back on.
    _locks.clear();
    removeAndDisposeChildren();
    if (const Ref<Image> blurred = std::exchange(_blurredBgimage, nullptr)) {
        blurred->removeAndDispose();
    }
    disposeClassicContainer();
    gpuJuggler->purge();
    Sprite::dispose();
}

void Screen::setupClassicContainer() {
    classicContainer = make<ClassicSpriteProxy>();
    classicContainer->setName("views.screen::" + className());
    Sprite& root = *settingsContext().nativeStage;
    const int popupRoot = root.childIndex(MainContext::instance().mbRoot);
    // Taking the index of mbRoot puts the container just beneath it: with mbRoot at 3, the
    // container gets 3 and mbRoot moves to 4. A negative index means that mbRoot is not on this
    // stage, and the container goes on top.
    root.addChildAt(classicContainer, popupRoot >= 0 ? popupRoot : root.numChildren());
    _buttonsHelper = make<ClassicButtonHelper>();
}

void Screen::disposeClassicContainer() {
    if (classicContainer) {
        // A fade from fadeOverlayTo may still be running on the container.
        killTweensOf(classicContainer);
        classicContainer->removeChildren();
        classicContainer->removeFromParent();
    }
    disposeAndReset(_buttonsHelper);
}

void Screen::focus() {
    InputRouter::instance().setFocus(nullptr);
}

std::optional<Touch> Screen::getTouch(const TouchData& event) {
    const std::vector<Touch> touches = event.touchesOver(this);
    // No touch and several touches both give an empty result, so a second finger on the screen
    // ends a single-touch gesture.
    return touches.size() == 1 ? std::optional(touches.front()) : std::nullopt;
}

// A negative timeout sets no timer, and the lock then holds until its holder releases it.
Ref<ScreenLock> Screen::getLock(int timeoutMs) {
    setInputEnabled(false);
    Ref<ScreenLock> lock = _locks.emplace_back(make<ScreenLock>(this));
    if (timeoutMs >= 0) {
        MainLoop::instance().after(timeoutMs, {lock, &ScreenLock::release});
    }
    return lock;
}

void Screen::releaseLock(const Ref<ScreenLock>& lock) {
    // Releasing one of two locks leaves input off. A second release of the same lock erases
    // nothing, so an early release followed by the timer does no harm.
    if (std::erase(_locks, lock) > 0 && _locks.empty() && !_isEndTransition) {
        setInputEnabled(true);
    }
}

void Screen::setInputEnabled(bool enabled) {
    setTouchable(enabled);
    if (classicContainer) {
        classicContainer->setMouseEnabled(enabled);
        classicContainer->setMouseChildren(enabled);
    }
}

void Screen::fadeIn(const Callback<>& done) {
    setAlpha(0);
    // The lock outlasts the fade of 0.5 s by a quarter of a second. Other locks can keep input off
    // for longer.
    getLock(FADE_IN_LOCK_MS);
    fadeTo(1, done);
    if (classicContainer) {
        classicContainer->setAlpha(0);
    }
    fadeOverlayTo(1);
}

void Screen::directTransitionEnd(const Callback<>& done) {
    setInputEnabled(false);
    refreshStageColor();
    // Completion is reported by this tween alone; the overlay's fade has no callback.
    fadeTo(0, done);
    fadeOverlayTo(0);
}

void Screen::transitionLoading(const Callback<>& done) {
    setTouchable(false);
    fadeTo(0, done);
    fadeOverlayTo(0);
}

void Screen::fadeTo(double alpha, const Callback<>& done) {
    AnimationClock::main().tween(this).to(prop::alpha, alpha).over(FADE_TIME).ease(Ease::Linear).onComplete(done);
}

void Screen::fadeOverlayTo(double alpha) {
    if (classicContainer) {
        // Layer blending fades the container as one picture, so that overlapping children do not
        // show through each other.
        classicContainer->setBlendMode(BlendMode::Layer);
        tween(classicContainer).to(prop::alpha, alpha).over(FADE_TIME);
    }
}

void Screen::refreshStageColor() {
    GpuStage::instance().setColor(STAGE_COLOR);
}

void Screen::setAlpha(double alpha) {
    Sprite::setAlpha(alpha);
    // In the mobile layout the panel follows the screen's alpha. The disposed check keeps a screen
    // that is gone from changing a panel that another one may be showing.
    if (const Ref<ISettingsView> panel = settingsView(); panel && settingsContext().isMobileLayout() && !disposed()) {
        panel->view().setAlpha(alpha);
    }
}

Ref<Texture> Screen::blurredBgTex() {
    return SharedBlur::instance().texture;
}

// The area is given in units of the reference size. With a reference of 1000 by 800 and a texture
// of 250 by 200, the area (100, 80, 200, 40) becomes the region (25, 20, 50, 10), while the image
// is sized back to 200 by 40. Before there is a blur, the result is null and the image stays
// untouched.
Ref<Texture> Screen::createSubBgTexture(Size reference, const Rect& area, const Ref<Image>& image) {
    const Ref<Texture> whole = blurredBgTex();
    if (!whole) {
        return nullptr;
    }
    const double scaleX = whole->width() / reference.width;
    const double scaleY = whole->height() / reference.height;
    auto part = whole->region({area.x * scaleX, area.y * scaleY, area.width * scaleX, area.height * scaleY});
    if (image) {
        image->setTexture(part);
        image->setSize(area.width, area.height);
    }
    return part;
}

void Screen::initBlurredBgTex() {
    if (_provideBlurredBg) {
        refreshBlurredBg();
    } else {
        resetBlurredBgTex();
    }
}

void Screen::resetBlurredBgTex() {
    // The image lets go of the shared texture before that is disposed of below.
    if (_blurredBgimage) {
        _blurredBgimage->setTexture(ResX::createEmptyTexture());
    }
    // The name is cleared with the texture, so the next refresh does not take the old background
    // for the present one.
    const SharedBlur old = std::exchange(SharedBlur::instance(), {});
    if (old.texture && old.texture != ResX::createEmptyTexture()) {
        old.texture->dispose();
    }
}

void Screen::refreshBlurredBg(const Ref<DisplayObject>& background, const std::string& name) {
    SharedBlur& shared = SharedBlur::instance();
    // The name alone decides: a background whose picture has changed is blurred again only under
    // another name.
    if (name == shared.name) {
        return;
    }
    const Size size = sizeOf(background);
    // An image of matching size is blurred into the existing texture, so whatever shows that
    // texture needs no update. The empty texture is ruled out because others share it and it must
    // not be drawn on.
    if (background.is<Image>() && shared.fits(size) && shared.texture != ResX::createEmptyTexture()) {
        blur(background, size, shared.texture);
    } else {
        resetBlurredBgTex();
        shared.texture = background ? blur(background, size) : ResX::createEmptyTexture();
        if (_blurredBgimage) {
            _blurredBgimage->setTexture(shared.texture);
            _blurredBgimage->setSize(size.width, size.height);
        } else {
            _blurredBgimage = createImage(shared.texture);
        }
    }
    // Written last, because resetBlurredBgTex clears the name.
    shared.name = name;
}

}
