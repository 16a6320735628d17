/*
 * Chains three tweens on one content: trigger() pops it up, settle() brings it to its reading
 * size, and fade() waits, then grows it and takes its alpha to 0. Each completion starts the next
 * stage, and finish() removes the content and reports. The content reference is also the sign of
 * life: dispose() empties it, and a completion that comes later then does nothing.
 */
#include "ui/effects/helpers/TextZoomEffectHelper.h"

#include "platform/tween/Tweens.h"

namespace quarrow::inline ui {

TextZoomEffectHelper::TextZoomEffectHelper(const Ref<Sprite>& container, const Ref<DisplayObject>& content,
                                           TextZoomOptions options)
    : _container(container), _content(content), _options(std::move(options)) {}

void TextZoomEffectHelper::construct() {
    if (!_content) {
        return;
    }
    if (_options.pos) {
        // Half the size leads from the corner to the centre: for a corner at {10, 20}, a content
        // of 100 by 40 goes to {60, 40}. This has to come before the first scale is set, because
        // width and height follow the scale.
        _content->setPosition(*_options.pos + Point{_content->width(), _content->height()} / 2);
    }
    _content->setScale(_options.scaleSteps[0]);
    _content->setVisible(false);
    if (_options.autoTrigger) {
        trigger();
    }
}

bool TextZoomEffectHelper::trigger() {
    if (!_content) {
        return false;
    }
    // Without a container, the content has to be on display already.
    if (_container) {
        _container->addChild(_content);
    }
    _content->setVisible(true);
    tween(_content)
        .to(prop::scale, _options.scaleSteps[1])
        .over(_options.animsDuration[0])
        .ease(Ease::CubicInOut)
        .onComplete({this, &TextZoomEffectHelper::settle});
    return true;
}

void TextZoomEffectHelper::settle() {
    if (_content) {
        killTweensOf(_content);
        tween(_content)
            .to(prop::scale, _options.scaleSteps[2])
            .over(_options.animsDuration[1])
            .ease(Ease::CubicInOut)
            .onComplete({this, &TextZoomEffectHelper::fade});
    }
}

void TextZoomEffectHelper::fade() {
    if (_content) {
        tween(_content)
            .to(prop::scale, _options.scaleSteps[3])
            .to(prop::alpha, 0)
            .delay(_options.fadeDelay)
            .over(_options.animsDuration[2])
            .ease(Ease::CubicInOut)
            .onComplete({this, &TextZoomEffectHelper::finish});
    }
}

void TextZoomEffectHelper::finish() {
    if (_content) {
        _content->removeFromParent();
        // The content is off the display by now, but still held, so content() works inside the
        // callback.
        _options.onComplete();
    }
}

void TextZoomEffectHelper::dispose() {
    _container.reset();
    _content.reset();
    _options = {};
    Object::dispose();
}

}
