/*
 * Implements two cards whose state never changes: a placeholder that answers a pick with a notice,
 * and a card that opens bonus episodes. Each draws its background once in construct(), since no
 * later state could alter it. Both work out their season id on demand from the game data.
 */
#include "features/selector/cards/SpecialCards.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/SeasonState.h"
#include "features/selector/cards/CardAnimator.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/Texture.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr Point COMING_SOON_PICTURE{59, 33};
constexpr double COMING_SOON_NOTICE_MS = 5000;

}

void ComingSoonCard::construct() {
    BaseCard::construct();
    createBgFromTexture("cards/bg_" + sagaType() + "_unlocked");
    addChild(make<Image>(ResX::instance().getTexture("cards/icon_map_thumbnail_coming_soon", {.localized = true})))
        ->setPosition(COMING_SOON_PICTURE);
}

int ComingSoonCard::seasonId() const {
    // The placeholder counts as part of the last season in the list, which must not be empty.
    return StaticData::instance().seasons().getSeasons().back()->id();
}

std::string ComingSoonCard::lockedNotifWording() const {
    return _("New episode coming very soon, thanks for your support! Meanwhile, you may collect all Stars in the Main "
             "and Legendary Quests!");
}

void ComingSoonCard::playValidateAnimation(const Callback<>& done) {
    // The notice waits for the locked animation, and done is handed to the notice, not to the
    // animation.
    CardAnimator::playLockedAnimation(
        this, {this, [this, done] { showNotice(lockedNotifWording(), COMING_SOON_NOTICE_MS, done); }});
}

void BonusCard::construct() {
    BaseCard::construct();
    createBgFromTexture("cards/bg_bonus_" + sagaType());
    _picto = addChild(createImage("cards/icon_map_thumb_unlocked_season_" + std::to_string(_seasonOrder)));
}

int BonusCard::seasonId() const {
    // The order counts from 1 and the index from 0, so order 1 looks up index 0.
    return SeasonState::seasonIndexToSeason(_seasonOrder - 1)->id();
}

void BonusCard::playValidateAnimation(const Callback<>& done) {
    CardAnimator::playValidateAnimation(this, done);
}

void BonusCard::resize(Size size) {
    BaseCard::resize(size);
    // The picture is stretched to the whole card. It is created in construct(), so a resize has to
    // come after that.
    _picto->setSize(size.width, size.height);
}

}
