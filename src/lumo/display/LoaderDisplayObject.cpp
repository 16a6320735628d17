/*
 * Shows a placeholder until a loader delivers its picture, or a fallback after a failure or a
 * timeout, and fits whatever is shown into a fixed box. Every change of content goes through
 * setContent, which calls fit. The loading handlers stop the timer first, so that a late timeout
 * cannot replace what they show.
 */
#include "lumo/display/LoaderDisplayObject.h"

#include "lumo/display/DisplayObjectHelpers.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Texture.h"

namespace quarrow::inline lumo {
namespace {

struct ThrobberSwitch {
    bool infinite = false;
};

}

bool& LoaderDisplayObject::InfiniteThrobers() {
    return Runtime::get<ThrobberSwitch>().infinite;
}

void LoaderDisplayObject::construct() {
    setContent(std::exchange(_options.placeholder, nullptr));
    if (_options.fallback && _options.fallbackTimeoutMs > 0) {
        _fallbackTimer = OneShotTimer::after(_options.fallbackTimeoutMs, {this, &LoaderDisplayObject::fallBack});
    }
}

void LoaderDisplayObject::dispose() {
    stopTimeout();
    Sprite::dispose();
}

void LoaderDisplayObject::setContent(const Ref<DisplayObject>& content) {
    const auto picture = content.as<Image>();
    // An image with a texture is shown through a new image of that texture, so the one passed in
    // keeps its parent and scale. Other content is itself moved in here.
    const Ref<DisplayObject> shown =
        picture && picture->texture() ? Ref<DisplayObject>(make<Image>(picture->texture())) : content;
    DisplayObjectHelpers::safeRemoveParent(std::exchange(_content, shown));
    if (_content) {
        addChild(_content);
        fit();
    }
}

void LoaderDisplayObject::setWidth(double width) {
    _box.width = width;
    fit();
}

void LoaderDisplayObject::setHeight(double height) {
    _box.height = height;
    fit();
}

void LoaderDisplayObject::fit() {
    if (!_content) {
        return;
    }
    // An earlier clip would make the bounds below those of a part. The region is in fractions: x
    // 0.25 and width 0.5 of a content 200 wide clip from 50 for 100.
    _content->setClipRect(std::nullopt);
    if (const Rect whole = _content->localBounds(); _region != Rect{0, 0, 1, 1}) {
        _content->setClipRect(Rect{whole.x + whole.width * _region.x, whole.y + whole.height * _region.y,
                                   whole.width * _region.width, whole.height * _region.height});
    }

    if (const Rect shown = _content->bounds(); !shown.empty()) {
        // A box of 100 x 100 and content of 200 x 50 give 0.5 and 2: the smaller shows everything,
        // the larger fills the box. The factor multiplies the present scale, because the bounds
        // already contain it.
        const auto [fitting, covering] = std::minmax({_box.width / shown.width, _box.height / shown.height});
        const double factor = _options.crop ? covering : fitting;
        _content->setScaleX(_content->scaleX() * factor);
        _content->setScaleY(_content->scaleY() * factor);
    }
    const Point center = _content->bounds().center();
    setScrollRect(Rect{center.x - _box.width / 2, center.y - _box.height / 2, _box.width, _box.height});
}

void LoaderDisplayObject::handleLoadingEvent(const Ref<ILoader>& loader) {
    stopTimeout();
    const auto pictureLoader = loader.as<ExtendedLoader>();
    if (!pictureLoader || InfiniteThrobers()) {
        return;
    }
    // After an error the present content stays, but loading still counts as finished.
    if (!pictureLoader->hasError()) {
        setContent(pictureLoader->content());
    }
    _options.fallback.reset();
    loader->offAll(this);
    _finishedLoading = true;
    onFinishLoading();
}

void LoaderDisplayObject::handleFail(const Ref<ILoader>& loader) {
    if (loader.is<ExtendedLoader>()) {
        loader->offAll(this);
        fallBack();
        dispatch(LoadingEvent::LOADER_FAIL, loader);
    }
}

void LoaderDisplayObject::fallBack() {
    stopTimeout();
    if (_options.fallback && !InfiniteThrobers()) {
        setContent(_options.fallback);
    }
}

void LoaderDisplayObject::stopTimeout() {
    // Emptying the field first makes repeated calls harmless.
    if (const auto timer = std::exchange(_fallbackTimer, nullptr)) {
        timer->stop();
    }
}

void LoaderDisplayObject::handleCrop() {
    stopTimeout();
    setCrop(true);
}

void LoaderDisplayObject::handleCropEvent(const Rect& region) {
    stopTimeout();
    forceCrop(region);
}

}
