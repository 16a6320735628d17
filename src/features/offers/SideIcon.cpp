/*
 * Builds a side icon from a hit zone and a captioned, animated picture, and slides it in and out
 * along x. construct() leaves the icon hidden but already listening for touches; playIntoAnim()
 * shows it, and playOutroAnim() takes it off its parent at the end. On the smart layout neither
 * the hit zone nor the picture is built, so the methods that use them test for null first.
 */
#include "features/offers/SideIcon.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/display/Images.h"
#include "platform/input/TouchEvents.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/map/SideItemFx.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ScreenController.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr const char* CAPTION_FONT = "bdcs_wk";
constexpr int CAPTION_SIZE = 11;
constexpr double CAPTION_HEIGHT = 50;
constexpr double INTRO_S = 0.4;
constexpr double OUTRO_S = 0.2;

/// The pictures drawn in each language; the others, such as the starter pack's, are the same in all and lie in the
/// map's packs.
constexpr std::array<std::string_view, 2> LOCALIZED_PICTURES{"icon_cm_noads", "icon_cm_promo"};

}

void ActionButton::setCurrentDisplayedState(const Ref<Object>& picture) {
    _touched = picture != stateImg(State::Up);
    PictoButton::setCurrentDisplayedState(picture);
}

SideIcon::SideIcon(double priority, std::string buttonId, std::string caption, std::string pictureId,
                   const Callback<Ref<SideIcon>>& callback, Point pictureOffset, Point captionOffset)
    : _priority(priority),
      _buttonId(std::move(buttonId)),
      _caption(std::move(caption)),
      _pictureId(std::move(pictureId)),
      _callback(callback),
      _pictureOffset(pictureOffset),
      _captionOffset(captionOffset) {}

void SideIcon::construct() {
    Sprite::construct();
    setVisible(false);
    on(TouchEvent::TOUCH, this, &SideIcon::onTouch);
    if (settingsContext().isSmartLayout) {
        return;
    }
    _hitZone = addChild(make<ActionButton>(_buttonId));
    const bool localized = std::ranges::find(LOCALIZED_PICTURES, _pictureId) != LOCALIZED_PICTURES.end();
    const Ref<Image> picture = createImage(ResX::instance().getTexture(_pictureId, {.localized = localized}));
    const Ref<Sprite> caption = captionOf(_caption);
    // The offset is added to the place the fitted text already has, so the default of zero changes
    // nothing.
    caption->setPosition(caption->position() + _captionOffset);
    _content = addChild(make<SideItemFx>(picture, caption));
    _content->setPosition(_pictureOffset);
}

Ref<Sprite> SideIcon::captionOf(const std::string& text) {
    return Text::autoSizeCreate(CAPTION_FONT, CAPTION_SIZE, SideItemFx::captionBox(CAPTION_HEIGHT), text);
}

bool SideIcon::selected() const {
    return _hitZone && _hitZone->touched();
}

void SideIcon::onTouch(const TouchData& event) {
    const auto touch = ScreenController::getTouchFrom(event, this);
    // Only the end of a touch counts: a press or a move under way calls nothing.
    if (touch && touch->phase == TouchPhase::Ended && _callback) {
        _callback(Ref<SideIcon>(this));
    }
}

void SideIcon::playIntoAnim() {
    setVisible(true);
    // The start has to be set before the tween, which then runs from -100 to 0.
    setX(HIDDEN_X);
    tween(this).to(prop::x, 0.0).over(INTRO_S).ease(Ease::BounceOut);
}

void SideIcon::playInternalAnim() {
    if (_content) {
        _content->setCurrentFrame(0);
        _content->play();
    }
}

void SideIcon::playOutroAnim() {
    // The icon leaves its parent only when the slide is over, or it would vanish at once.
    tween(this).to(prop::x, HIDDEN_X).over(OUTRO_S).onComplete({this, [this] { removeFromParent(); }});
}

void SideIcon::dispose() {
    // An outro still running would otherwise reach its completion callback on a disposed icon.
    killTweensOf(this);
    off(TouchEvent::TOUCH, this);
    Sprite::dispose();
}

}
