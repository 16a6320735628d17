/*
 * Builds an offer icon from a texture, an optional caption and an optional discount, and slides it
 * in and out past the right edge. The corner position belongs to _iconContainer while the tweens
 * move the icon itself, so fitStage can run without upsetting a slide.
 */
#include "features/phone/SmartSideIcon.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

namespace quarrow::inline features {
namespace {

constexpr const char* FONT = "tms_bold_big_white";
constexpr double LABEL_SIZE = 16;
/// One line under the picture, about the middle of the icon's lower band: a longer label shrinks rather than wraps
/// onto a second line over the icon's edge.
constexpr Rect LABEL_BOX{16, 127, 146, 24};
constexpr double PERCENT_SIZE = 30;
constexpr Rect PERCENT_BOX{0, 0, 85, 40};
constexpr Point PERCENT_PLACE{2, 23};
constexpr double PERCENT_TURN = -12;
constexpr double INTRO_S = 0.4;
constexpr double OUTRO_S = 0.2;

// The off-stage x for both slides: a stage WIDTH of 640 gives 740.
double hiddenX() {
    return settingsContext().WIDTH + SmartSideIcon::HIDDEN_OFFSET;
}

}

SmartSideIcon::SmartSideIcon(double priority, std::string textureName, int percent,
                             const Callback<Ref<SideIcon>>& callback, Point /*offset*/, bool labelShown)
    : SideIcon(priority, "", "", "", callback),
      _textureName(std::move(textureName)),
      _labelShown(labelShown),
      _percentValue(percent) {}

void SmartSideIcon::fitStage() {
    const SettingsContext& settings = settingsContext();
    // Needs _icon, so it can run only after construct has made it. On a 640 by 1136 stage, a 180
    // by 170 picture lands at x 460 and y 1136 - 170 - 111 = 855.
    _iconContainer->setPosition(settings.WIDTH - _icon->width(), settings.HEIGHT - _icon->height() - BOTTOM_MARGIN);
}

void SmartSideIcon::construct() {
    SideIcon::construct();
    const Ref<Texture> texture = ResX::instance().getTexture(_textureName);
    // An empty texture stands in for one that is not found, so _icon exists and can be measured.
    _icon = _iconContainer->addChild(make<Image>(texture ? texture : ResX::createEmptyTexture()));
    fitStage();
    _label = _labelShown ? Text::autoSizeCreate(FONT, LABEL_SIZE, LABEL_BOX, toUpperCase(_("Starter Pack")))
                         : make<Sprite>();
    // A percentage of zero or less gets an empty sprite, as a hidden label does, so both members
    // can be placed and added without null checks.
    _percent = _percentValue > 0
                   ? Text::autoSizeCreate(FONT, PERCENT_SIZE, PERCENT_BOX, toUpperCase(Z_("-%1%", _percentValue)))
                   : make<Sprite>();
    _percent->setPosition(PERCENT_PLACE);
    _percent->setRotation(Angle::fromDegrees(PERCENT_TURN));
    _iconContainer->addChild(_label);
    _iconContainer->addChild(_percent);
    addChild(_iconContainer);
}

void SmartSideIcon::onTouch(const TouchData& event) {
    // Set before the base class handles the touch, so whatever that sets off already sees
    // selected() as true.
    _selected = true;
    SideIcon::onTouch(event);
}

void SmartSideIcon::playIntoAnim() {
    setVisible(true);
    // The resting x must be read before the icon is moved off stage, since it is where the tween
    // ends.
    const double shownX = x();
    setX(hiddenX());
    tween(this).to(prop::x, shownX).over(INTRO_S).ease(Ease::BounceOut);
}

void SmartSideIcon::playOutroAnim() {
    tween(this).to(prop::x, hiddenX()).over(OUTRO_S).onComplete({this, [this] { removeFromParent(); }});
}

}
