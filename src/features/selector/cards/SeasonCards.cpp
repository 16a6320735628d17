/*
 * Builds the framed deck cards that stand for a coming season and plays what follows when they are
 * picked or unlocked. BaseSeasonCard sets up the frame first, then each subclass adds its
 * background. A pick runs an animation and, if the card can't be opened, a notice or popup; the
 * caller's callback is handed on to the last step. Clips play in a separate classic container, so
 * their position is converted from the frame's top piece.
 */
#include "features/selector/cards/SeasonCards.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "features/progression/ClassicBonusDeckMessageBox.h"
#include "features/selector/cards/CardAnimator.h"
#include "features/selector/cards/CardClips.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Coordinates.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/Filters.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

struct FramePiece {
    const char* texture;
    Point position;
};
// The top piece must stay first: construct() takes child 0 as _top, and the clips are placed by
// it.
constexpr FramePiece FRAME[]{
    {"cards/icon_deck_fx_top", {-61, -63}},
    {"cards/icon_deck_fx_left", {-62, 77}},
    {"cards/icon_deck_fx_right", {272, 77}},
    {"cards/icon_deck_fx_bottom", {-47, 368}},
};
constexpr Point STRIP_OFFSET{70, 5};
constexpr double ACTIVE_WHITE = 0.25;
constexpr double WHITEN_SECONDS = 0.5;
constexpr double DECK_NOTICE_MS = 3500;
constexpr double COMING_SOON_NOTICE_MS = 5000;

}

void BaseSeasonCard::construct() {
    BaseCard::construct();
    _content = addChild(make<Sprite>());
    _centeredContainer = _content->addChild(make<Sprite>());
    const auto parts = _centeredContainer->addChild(make<Sprite>());
    for (const FramePiece& piece : FRAME) {
        parts->addChild(createImage(piece.texture))->setPosition(piece.position);
    }
    _top = parts->childAt(0);
    // This offset and the next cancel out, so the frame rests where it would without them. A scale
    // or rotation of _content then pivots on the point half the frame's width and height in, not
    // on its origin.
    _centeredContainer->setPosition(-parts->width() / 2, -parts->height() / 2);
    _content->setPosition(parts->width() / 2, parts->height() / 2);
}

int BaseSeasonCard::seasonId() const {
    return _season->id();
}

Point BaseSeasonCard::customOffset() const {
    return STRIP_OFFSET;
}

void SeasonDeck::construct() {
    BaseSeasonCard::construct();
    onStateUpdated();
}

std::string SeasonDeck::lockedNotifWording() const {
    const int order = season()->order();
    // The deck is named one above its own season. With order 1, a locked deck says that Season 2
    // needs all Season 1 episodes, and in another state the text invites the player to Season 2.
    if (_state == LOCKED) {
        return Z_("To access Season\u00A0%1, you have to solve all Season\u00A0%2 episodes first.", order + 1, order);
    }
    return Z_(
        settingsContext().isMobileLayout()
            ? N_("To enjoy the episodes, tap the Deck for Season\u00A0%1! Follow Velanne on these all-new adventures!")
            : N_("To enjoy the episodes, click on the Deck for Season\u00A0%1! Follow Velanne on these all-new "
                 "adventures!"),
        order + 1);
}

void SeasonDeck::playValidateAnimation(const Callback<>& done) {
    if (_state == UNLOCKED) {
        CardAnimator::playDeckValidateAnimation(this, done);
        return;
    }
    CardAnimator::playComingSoonLockedAnimation(
        this, {this, [this, done] { showNotice(lockedNotifWording(), DECK_NOTICE_MS, done); }});
}

Point SeasonDeck::effectPosition() const {
    // The position of _top is relative to its parent, so the parent is the space to convert from.
    return gpuToClassicSpace(_top->parent(), _classicContainer, _top->position());
}

void SeasonDeck::playValidateTransitionFx() {
    playCardClip(*_classicContainer, {.symbol = "DeckActivateFx", .position = effectPosition(), .stays = true});
    // Each step of the tween goes through setWhiteAmount, which rebuilds the filter. The deck ends
    // at 0.25 and stays whitened, as does the clip.
    _juggler->tween(this)
        .to(property<&SeasonDeck::whiteAmount, &SeasonDeck::setWhiteAmount>, ACTIVE_WHITE)
        .over(WHITEN_SECONDS)
        .ease(Ease::Linear);
}

void SeasonDeck::unlock(const Callback<>& done) {
    const char* symbol = sagaId() == BoSaga::HARD_SAGA_ID ? "HardDeckUnlockFx" : "MainDeckUnlockFx";
    // The state changes only when the clip has ended, and before done runs, so the caller finds
    // the deck already UNLOCKED.
    playCardClip(*_classicContainer, {.symbol = symbol, .position = effectPosition()}, {this, [this, done] {
                                                                                            setState(UNLOCKED);
                                                                                            done();
                                                                                        }});
}

void SeasonDeck::setWhiteAmount(double amount) {
    _whiteAmount = std::min(amount, 1.0);
    if (_whiteAmount <= 0) {
        setFilters({});
        return;
    }
    // A new filter is made for each amount because the adjustments would add up on a reused one.
    // An amount of 0.25 gives brightness 0.125 and saturation -0.5; zero or less takes the filter
    // off.
    const auto white = make<ColorMatrixFilter>();
    white->adjustBrightness(_whiteAmount / 2);
    white->adjustSaturation(-2 * _whiteAmount);
    setFilter(white);
}

void SeasonComingSoonCard::construct() {
    BaseSeasonCard::construct();
    createBgFromTexture("cards/icon_deck_coming_soon_" + sagaType());
}

std::string SeasonComingSoonCard::lockedNotifWording() const {
    // With order 1, next is 2 and is announced by number. With order 2, next is 3, which is no
    // longer below the limit, so the general wording is used.
    if (const int next = season()->order() + 1; next < FIRST_UNANNOUNCED_SEASON) {
        return Z_(
            "Season\u00A0%1 is coming soon! Here's a challenge for you in the meantime: get every star on the Main "
            "and Legendary quests! Go ahead, impress your friends!",
            next);
    }
    return settingsContext().isMobileLayout() ? _("More Grids to solve? Tap the Deck!")
                                              : _("More Grids to solve? Click on the Deck!");
}

void SeasonComingSoonCard::playValidateAnimation(const Callback<>& done) {
    CardAnimator::playComingSoonLockedAnimation(
        this, {this, [this, done] {
                   // The setting is read when the animation ends, not at the pick. Both branches
                   // pass done on.
                   if (settingsContext().F_FLAT_EPISODE) {
                       showPopup(make<ClassicBonusDeckMessageBox>(lockedNotifWording()), done);
                   } else {
                       showNotice(lockedNotifWording(), COMING_SOON_NOTICE_MS, done);
                   }
               }});
}

}
