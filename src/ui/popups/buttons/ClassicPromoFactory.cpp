/*
 * Builds the promotion banner of a purchase button when it is first needed and keeps it for later
 * requests. content() picks one of three looks from the good's type and from whether the player is
 * a payer. The chosen builder writes the texts, stretches the strip and records where the banner
 * goes. The payer look also leaves a separate badge, which attachTo() puts on the popup's picture.
 * So content() has to run before attachTo() and before the offsets are read.
 */
#include "ui/popups/buttons/ClassicPromoFactory.h"

#include "domain/economy/ItemPrice.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/store/PromoDisplayHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/buttons/ClassicMbButtonFrame.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// An overlap is the height of the banner's foot, which the button covers.
constexpr double STANDARD_OVERLAP = 23;
// Added to the centring, so that the banner stands 8 to the right of the middle.
constexpr double STANDARD_SHIFT = 8;

constexpr double PAYER_OVERLAP = 22;
constexpr double PAYER_INSET = 17;
/// How much of the badge's width lies on the picture, and how far it hangs below it.
constexpr double BADGE_OVERLAP = 34;
constexpr double BADGE_DROP = 17;

constexpr double CONTINUE_LABEL_SLACK = 10;
constexpr double CONTINUE_PADDING = 35;
constexpr Point CONTINUE_OFFSET{5, 10};

void setFitted(const Ref<TextField>& field, const std::string& text) {
    field->setText(text);
    TextFieldManager::instance().fitText(field);
}

}

// Without a promotion this stays null and builds nothing. The continue type is tested first, so
// that payers get that banner too.
Ref<Sprite> ClassicPromoFactory::content() {
    if (!_banner && _price && _price->isPromo()) {
        if (_vgType == VirtualGoodTypes::CONTINUE) {
            buildContinueBanner();
        } else if (settingsContext().G_IS_PAYER) {
            buildPayerBanner();
        } else {
            buildStandardBanner();
        }
        _banner->setTouchable(false);
    }
    return _banner;
}

void ClassicPromoFactory::buildStandardBanner() {
    _banner = Classes::getClip("promo.FrameMod");
    const auto label = _banner->child<TextField>("_tf");
    const auto badge = _banner->child<Clip>("_right");
    writeLabels(*badge, toInt32(_targetWidth - 2 * label->x() - badge->width()));

    // The text sets the width, within the target and the largest size, but the lower bound wins:
    // on a target narrower than BW_LARGE the banner sticks out at both ends. On a target 40 wider
    // than the banner, its x is 8 + 20 = 28.
    const int wanted = toInt32(std::min({_targetWidth, double(Mb::BW_LARGEST), label->textWidth() + badge->width()}));
    const int width = std::max(wanted, Mb::BW_LARGE);
    fitBanner(width);
    centerLabel();
    _rootOffset = {0, _banner->height() - STANDARD_OVERLAP};
    _contentOffset = {STANDARD_SHIFT + (_targetWidth - width) / 2, 0};
}

void ClassicPromoFactory::buildPayerBanner() {
    _banner = Classes::getClip("promo.FrameGeneric");
    _badge = Classes::getClip("promo.FramePercent");
    const double width = _targetWidth - 2 * PAYER_INSET;
    writeLabels(*_badge, toInt32(width - 2 * _banner->child("_tf")->x()));
    fitBanner(width);
    centerLabel();
    _rootOffset = {0, _banner->height() - PAYER_OVERLAP};
    _contentOffset = {PAYER_INSET, 0};
}

// The label is not shrunk here; the banner grows with it instead. With a badge of 120 and a text
// of 150, the field becomes 160 and the banner 185.
void ClassicPromoFactory::buildContinueBanner() {
    _banner = Classes::getClip("promo.FrameContinue");
    const auto label = _banner->child<TextField>("_tf");
    const auto badge = _banner->child<Clip>("_top");
    writeLabels(*badge, std::nullopt);

    const double textWidth = label->textWidth();
    label->setWidth(textWidth < badge->width() ? badge->width() : textWidth + CONTINUE_LABEL_SLACK);
    fitBanner(toInt32(std::max(badge->width(), textWidth) + CONTINUE_PADDING));
    if (label->numLines() == 1) {
        label->moveBy(0, label->textHeight() / 2);
    }
    // Starts 5 past the target width, so the banner stands beside the button, not above it.
    _contentOffset = Point{_targetWidth, 0} + CONTINUE_OFFSET;
}

// With a width, the slogan is shrunk to fit it; with nullopt it keeps its font, and the caller
// sizes the field. The slogan is drawn once per banner, so it does not change between calls of
// content().
void ClassicPromoFactory::writeLabels(const Clip& badge, std::optional<int> maxLabelWidth) {
    const auto label = _banner->child<TextField>("_tf");
    const std::string slogan = randomUnit() < 0.5 ? _("Special Offer!") : _("Get it while it Lasts!");
    if (maxLabelWidth) {
        label->setWidth(*maxLabelWidth);
        setFitted(label, slogan);
    } else {
        label->setText(slogan);
    }
    // The ratio is the part still to be paid: 0.7 shows as "30%".
    const double ratio = PromoDisplayHelper::VgToPriceRatio(_vgType, _itemId);
    setFitted(badge.child<TextField>("_promo"), std::to_string(roundToInt(100 * (1 - ratio))) + "%");
    setFitted(badge.child<TextField>("_off"), _("Off"));
}

void ClassicPromoFactory::fitBanner(double width) {
    ClassicMbButtonFrame::fitBg({_banner->child("_left"), _banner->child("_mid"), _banner->child("_right")}, width);
}

// Needs fitBanner() first, which settles the middle's width. A middle of 300 and a field of 240
// move the label by 30; a field wider than the middle stays where it is.
void ClassicPromoFactory::centerLabel() {
    const auto label = _banner->child("_tf");
    label->moveBy(std::max(0.0, _banner->child("_mid")->width() - label->width()) / 2, 0);
}

void ClassicPromoFactory::attachTo(const Ref<FixedSizeContainer>& container, int buttonIndex, int buttonCount) {
    if (!_badge || !container) {
        return;
    }
    container->setSub(_badge);
    // The first of three buttons goes left (1 < 1.5), the others right; a single button goes
    // right. On the left a badge of 100 gets x = -66, which leaves 34 of it on the picture.
    const bool onTheLeft = buttonIndex < buttonCount / 2.0;
    _badge->setPosition(onTheLeft ? BADGE_OVERLAP - _badge->width() : container->width() - BADGE_OVERLAP,
                        container->height() - _badge->height() + BADGE_DROP);
}

}
