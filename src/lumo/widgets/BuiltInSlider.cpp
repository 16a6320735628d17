/*
 * Scrolls content by whole rows through a scroll rectangle. The buttons and the dragged thumb both
 * go through setIndex, which moves the thumb and starts the easing; each frame then brings the
 * scrolled fraction closer to the index. Skins have to exist and be placed before toSlide, which
 * sizes the thumb from the buttons' positions.
 */
#include "lumo/widgets/BuiltInSlider.h"

#include "lumo/widgets/BuiltInGraphics.h"
#include "lumo/widgets/Group.h"
#include "platform/core/Numbers.h"
#include "platform/display/ClassicStage.h"
#include "platform/input/InputRouter.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"

namespace quarrow::inline lumo {
namespace {

constexpr Size BUTTON_SIZE{30, 20};
constexpr Rgb DISABLED_COLOR = 0x999999;
constexpr Rgb THUMB_COLOR = 0xFFAAAA;
constexpr double TRACK_ALPHA = 0.24;

/// The share of the remaining distance that the content covers each frame, and the distance at which it snaps.
constexpr double EASING = 0.2;
constexpr double CLOSE_ENOUGH = 0.0005;

}

void BuiltInSlider::construct() {
    drawMissingSkins();
    placeControls();
    onPress(_skins.thumb, {this, [this] { _dragging = true; }});
    onPress(_skins.up, {this, [this] { setIndex(_index - 1); }});
    onPress(_skins.down, {this, [this] { setIndex(_index + 1); }});
    // The member is emptied first, or toSlide would take the initial content for a previous one
    // and remove it.
    toSlide(std::exchange(_content, nullptr));
    once(DisplayEvent::ADDED_TO_STAGE, this, &BuiltInSlider::onAddedToStage);
}

void BuiltInSlider::dispose() {
    // These listeners sit on the shared stage and not on the slider, so they are removed by hand.
    ClassicStage::instance().offAll(this);
    Sprite::dispose();
}

void BuiltInSlider::drawMissingSkins() {
    using namespace BuiltInGraphics;
    const auto orElse = [](Ref<DisplayObject>& skin, const auto& draw) {
        skin = skin ? skin : Ref<DisplayObject>(draw());
    };
    orElse(_skins.track, [] { return drawBg(0x000000, 5, 5, TRACK_ALPHA); });
    orElse(_skins.thumb, [] { return drawBg(THUMB_COLOR, BUTTON_SIZE.width, 10); });
    orElse(_skins.up, [] { return drawButton("up", {.size = BUTTON_SIZE}); });
    orElse(_skins.down, [] { return drawButton("down", {.size = BUTTON_SIZE}); });
    orElse(_skins.upDisabled, [] { return drawButtonState("up", DISABLED_COLOR, {.size = BUTTON_SIZE}); });
    orElse(_skins.downDisabled, [] { return drawButtonState("down", DISABLED_COLOR, {.size = BUTTON_SIZE}); });
}

void BuiltInSlider::placeControls() {
    // The names bind by position and must follow the order of the members of SliderSkins.
    const auto& [up, down, upDisabled, downDisabled, thumb, track] = _skins;
    const double x = _layout.width + _layout.scrollerSpacing;
    up->setPosition(x, 0);
    upDisabled->setPosition(up->position());
    down->setPosition(x, height() - down->height());
    downDisabled->setPosition(down->position());
    thumb->setX(x + (up->width() - thumb->width()) / 2);
    track->setPosition(x + (up->width() - track->width()) / 2, up->height() / 2);
    // With buttons 20 high and the lower one at 180, the track runs from 10 to 190, from the
    // middle of one button to the middle of the other.
    track->setHeight(down->y());
}

void BuiltInSlider::onPress(const Ref<DisplayObject>& control, const Callback<>& action) {
    control->on(MouseEvent::MOUSE_DOWN, this, [action](Event& event) {
        event.stopPropagation();
        action();
    });
}

void BuiltInSlider::onAddedToStage() {
    // The capture phase hears a release even if something below the stage, such as a BuiltInPopup,
    // stops it on its way up. Otherwise the thumb would go on following the pointer.
    for (const bool capture : {true, false}) {
        ClassicStage::instance().on(MouseEvent::MOUSE_UP, this, [this] { _dragging = false; }, {.capture = capture});
    }
    on(DisplayEvent::ENTER_FRAME, this, [this] {
        followPointer();
        easeContent();
    });
}

void BuiltInSlider::toSlide(const Ref<DisplayObject>& content) {
    if (!content) {
        return;
    }
    if (const auto previous = std::exchange(_content, content)) {
        removeChild(previous);
    }
    const double contentHeight = _layout.contentHeight.value_or(content->height());
    _layout.contentHeight = contentHeight;
    // Content 450 high in rows of 40 has 12 rows, so with 5 in view the last index is 7. It is at
    // least 1 because other methods divide by it.
    _lastIndex = std::max(1, ceilToInt(contentHeight / _layout.rowHeight) - _layout.viewportRows);

    addChild(content);
    setEnabled(contentHeight > height());
    if (contentHeight > height()) {
        // The thumb takes the same share of the space between the buttons as the viewport takes of
        // the content: 160 of space, 200 in view and 400 in all give 80.
        _skins.thumb->setHeight((_skins.down->y() - _skins.up->height()) * height() / contentHeight);
    }
    setIndex(0);
    scrollTo(0);
    // setIndex has started the easing. Clearing it after the jump makes new content appear at the
    // top at once.
    _easing = false;
}

void BuiltInSlider::setEnabled(bool enabled) {
    for (const auto& control :
         {_skins.track, _skins.thumb, _skins.upDisabled, _skins.downDisabled, _skins.up, _skins.down}) {
        if (enabled) {
            // The track goes to the back and the others to the front in list order, so the thumb
            // can slide under the buttons.
            addChildAt(control, control == _skins.track ? 0 : numChildren());
        } else {
            removeChild(control);
        }
    }
}

void BuiltInSlider::goDown() {
    setIndex(_lastIndex);
    scrollTo(1);
}

void BuiltInSlider::setIndex(int index) {
    _index = std::clamp(index, 0, _lastIndex);
    _skins.thumb->setY(travelTop() + travel() * _index / _lastIndex);
    _easing = true;
    _skins.up->setVisible(_index > 0);
    _skins.upDisabled->setVisible(_index == 0);
    _skins.down->setVisible(_index < _lastIndex);
    _skins.downDisabled->setVisible(_index == _lastIndex);
}

void BuiltInSlider::followPointer() {
    if (_dragging) {
        const double pointerY = globalToLocal(InputRouter::instance().mousePosition()).y;
        // Turns the distance of the thumb's middle from its top position into a scroll offset.
        // With a travel of 100 and a largest offset of 400, 30 becomes 120, a fraction of 0.3,
        // which is index 3 of 10.
        const double offset = std::trunc((pointerY - travelTop() - _skins.thumb->height() / 2) * maxScoll() / travel());
        setIndex(roundToInt(std::clamp(offset / maxScoll(), 0.0, 1.0) * _lastIndex));
    }
}

void BuiltInSlider::easeContent() {
    if (_easing) {
        const double goal = double(_index) / _lastIndex;
        _easing = std::abs(goal - _scrolled) >= CLOSE_ENOUGH;
        // From 0 towards 0.5 the steps reach 0.1, then 0.18. The last step sets the goal itself,
        // since easing alone would never arrive.
        scrollTo(_easing ? (1 - EASING) * _scrolled + EASING * goal : goal);
    }
}

void BuiltInSlider::scrollTo(double fraction) {
    _scrolled = fraction;
    const double offset = fraction * std::max(0.0, maxScoll());
    _content->setScrollRect(Rect{0, offset, _layout.width, height()});
    if (const auto group = _content.as<Group>()) {
        const double rows = offset / _layout.rowHeight;
        group->showLines(floorToInt(rows), ceilToInt(rows) + _layout.viewportRows - 1);
    }
}

double BuiltInSlider::travelTop() const {
    return _skins.up->y() + _skins.up->height() + scrollMargin;
}

double BuiltInSlider::travel() const {
    // With buttons 20 high, the lower at 180, a thumb of 80 and a margin of -6, the thumb starts
    // at 14 and travels 92.
    return _skins.down->y() - _skins.thumb->height() - scrollMargin - travelTop();
}

}
