#include "drive/Player.h"
#include "drive/PlayerScene.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/BonusBoxState.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/tutorial/TutorialGate.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "features/bonus/BonusPadlockView.h"
#include "features/bonus/PageScreen.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/phone/SmartBoostersView.h"
#include "features/phone/SmartEpisodeSlotSelectorView.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartPadlockView.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/selector/cards/BaseCard.h"
#include "platform/locale/LetterCase.h"
#include "ui/widgets/SPButton.h"

namespace quarrow::inline drive {

using namespace scene;

namespace {

constexpr Point DECK{560, 380};
constexpr double FINISHED_MAP_MS = 10'000;
constexpr double START_INTRO_MS = 3000;
constexpr double SWIPE = 240;
/// The carousel's ids of the card behind the maps and of the bonus card before them.
constexpr int CLOSING_CARD = -1;
constexpr int BONUS_CARD = -2;

}

std::string Player::moveOnScreen() {
    const Look look = Look::take();
    if (look.screens.empty()) {
        return {};
    }
    const std::string& kind = look.screens.front();
    if (kind == "SmartSelectorScreen") {
        return moveOnPhoneSelector();
    }
    if (kind == "GridScreen" || kind == "SmartGridScreen") {
        return moveOnGrid(look);
    }
    if (kind == "StartScreen") {
        return moveOnStartScreen(look);
    }
    if (kind == "MapScreen") {
        return moveOnMap();
    }
    if (kind == "MapSelectorScreen") {
        return moveOnSelector();
    }
    if (kind == "PageScreen") {
        return moveOnPage();
    }
    for (const std::string_view way : {"Play", "Map", "Back"}) {
        if (const auto button = look.button(shownAs(way))) {
            return tap(button->bounds.center().x, button->bounds.center().y, kind + ": " + std::string(way));
        }
    }
    return {};
}

std::string Player::moveOnGrid(const Look& look) {
    // The grid pauses in the background, and waits to be resumed, in whatever language the panel speaks.
    const auto resume = std::ranges::find_if(
        look.buttons, [](const Look::Element& button) { return toUpperCase(button.text) == shownAs("Resume"); });
    if (resume != look.buttons.end()) {
        return tap(resume->bounds.center().x, resume->bounds.center().y, "the pause panel's resume");
    }
    // A booster that aims at a row, a column or an area waits for its selection to be validated.
    if (const auto validate = look.button("SPButton"); validate && toUpperCase(validate->text) == shownAs("Validate")) {
        return tap(validate->bounds.center().x, validate->bounds.center().y, "the booster's selection");
    }
    // The phone's bar shows its own button for that.
    if (const Ref<SmartGridScreen> phone = screenOf<SmartGridScreen>(); phone && phone->boostersView()) {
        const Ref<SmartSagaButton>& validate = phone->boostersView()->validateButton();
        if (validate && validate->parent() && isShown(validate)) {
            const Point at = referenceCenter(*validate);
            return tap(at.x, at.y, "the booster's selection");
        }
    }
    // The phone's booster overlay hides the grid until its button closes it again.
    if (const Ref<SmartGridScreen> phone = screenOf<SmartGridScreen>();
        phone && phone->boostersView() && phone->boostersView()->isBoosterLayerVisible()) {
        const Ref<PictoButton>& toggle = phone->boostersView()->boostersButton();
        if (toggle && isShown(toggle)) {
            const Point at = referenceCenter(*toggle);
            return tap(at.x, at.y, "the button that closes the booster overlay");
        }
    }
    const auto grid = GridLook::take();
    if (!grid || !grid->playable) {
        return {};
    }
    if (!TutorialGate::instance().active()) {
        return solveGrid(_driver) ? "solved a grid" : "played a grid until a popup came";
    }
    if (pickFillTool(_driver)) {
        return "the fill tool";
    }
    // The tutorial lets only some cells be dug, one lesson at a time.
    for (const std::size_t cell : grid->unsolved()) {
        const int column = static_cast<int>(cell) % grid->width;
        const int row = static_cast<int>(cell) / grid->width;
        if (TutorialGate::instance().isCellAllowed(column, row)) {
            const Point at = grid->centers.at(cell);
            return tap(at.x, at.y, "a cell that the tutorial allows");
        }
    }
    return {};
}

std::string Player::moveOnStartScreen(const Look& look) {
    // Its buttons come in with the screen; the first quest is the top one once they stand still.
    if (!waitedOn(ScreenController::current()->currentScreens().front(), START_INTRO_MS)) {
        return {};
    }
    std::optional<Look::Element> first;
    for (const Look::Element& button : look.buttons) {
        if (button.name == "SagaButton" && (!first || button.bounds.y < first->bounds.y)) {
            first = button;
        }
    }
    if (first) {
        return tap(first->bounds.center().x, first->bounds.center().y, "the start screen's first quest");
    }
    return {};
}

std::string Player::moveOnMap() {
    const Ref<MapScreen> map = screenOf<MapScreen>();
    const auto scope = context()->bean<GameplaySessionController>("gameplaySessionController");
    if (!map || map->hasAnimLock() || map->isLocked() || map->pins().empty()) {
        return {};
    }
    const Ref<MapMenuScreen> menu = screenOf<MapMenuScreen>();
    // A bonus page to play is reached through the selector.
    if (wantedPage() && menu) {
        return tapShown(menu->mapButton(), "the map button, toward a bonus page");
    }
    const int level = scope->level();
    if (level < std::ssize(map->pins())) {
        const Point pin = pinCenter(*map, level);
        return tap(pin.x, pin.y, "pin " + std::to_string(level + 1));
    }
    // A finished map leads on by itself; only a player left there for long takes the way out.
    if (!waitedOn(map, FINISHED_MAP_MS) || !menu) {
        return {};
    }
    return tapShown(menu->mapButton(), "the map button of a finished map");
}

std::string Player::moveOnSelector() {
    const Ref<MapSelectorScreen> selector = screenOf<MapSelectorScreen>();
    const Ref<BoMap> next = nextMap();
    if (!selector || selector->isLocked() || selector->launching()) {
        return {};
    }
    if (const Ref<BonusPageModel> page = wantedPage()) {
        return moveTowardPage(*selector, *page);
    }
    // With every map done, the player opens the quest's last map again.
    const Ref<BoMap> wanted =
        next ? next : progress()->season().firstNonCompleteMap(SeasonState::sagaIdToSaga(selector->sagaId()));
    if (!wanted) {
        return {};
    }
    if (wanted->sagaId() != selector->sagaId()) {
        return tapShown(selector->sagaButton(), "the selector's quest button");
    }
    // A later season's maps are behind the season's closing card.
    const bool inThisSeason = wanted->seasonId() == selector->params()->seasonId;
    return moveToCard(*selector, inThisSeason ? wanted->id() : CLOSING_CARD,
                      inThisSeason ? wanted->label() : "the next season");
}

std::string Player::moveTowardPage(MapSelectorScreen& selector, const BonusPageModel& page) {
    if (page.bbox()->saga()->id() != selector.sagaId()) {
        return tapShown(selector.sagaButton(), "the selector's quest button, toward a bonus page");
    }
    if (page.bbox()->season()->id() != selector.params()->seasonId) {
        return tapShown(selector.seasonButton(), "the selector's seasons button, toward a bonus page");
    }
    return moveToCard(selector, BONUS_CARD, "the bonus card");
}

std::string Player::moveToCard(MapSelectorScreen& selector, int cardId, const std::string& what) {
    const Ref<BaseCard> card = selector.getCard(cardId);
    if (!card || card == selector.currentCard()) {
        return tap(DECK.x, DECK.y, "the card in the middle");
    }
    const double direction = referenceCenter(*card).x > DECK.x ? -1 : 1;
    _driver.press(DECK);
    for (int step = 1; step <= 4; ++step) {
        _driver.advance(16);
        _driver.move({DECK.x + direction * SWIPE * step / 4, DECK.y});
    }
    _driver.release({DECK.x + direction * SWIPE, DECK.y});
    return "a swipe toward " + what;
}

std::string Player::moveOnPage() {
    const Ref<PageScreen> page = screenOf<PageScreen>();
    const Ref<BonusBoxModel> box = page ? page->bonusBox() : nullptr;
    if (!page || page->isLocked() || !box) {
        return {};
    }
    const bool locked = page->padlockView()->parent() != nullptr;
    const int shown = page->pageIdx();
    if (const Ref<BonusPageModel> wanted = wantedPage(); wanted && wanted->bbox() == box) {
        // A player who means to complete pages finishes the page in progress before a newer one; a page that the
        // stars reach breaks its padlock by itself.
        if (wanted->pageIdx() != shown) {
            return tapShown(page->goToButton(), "the page's button to the current level");
        }
        if (locked && page->isPageAutoUnlockable()) {
            return {};
        }
    }
    const bool unfinished = !locked && !page->showsComingSoon() && shown < box->maxPages() &&
                            !progress()->bonusbox().isComplete(box->pageAt(shown));
    if (unfinished && (!_pagesPerBox || completePagesOf(*box) < *_pagesPerBox)) {
        const Ref<PictoButton> spot = page->currentPin();
        return spot && spot->id() != "button_spot_disabled" ? tapShown(spot, "the page's next spot") : std::string();
    }
    const Ref<MapMenuScreen> menu = screenOf<MapMenuScreen>();
    return menu ? tapShown(menu->mapButton(), "the map button of a page that is done") : std::string();
}

std::string Player::moveOnPhoneSelector() {
    const Ref<SmartSelectorScreen> selector = screenOf<SmartSelectorScreen>();
    const auto progressController = progress().as<SmartProgressController>();
    // Before its first page is selected, the selector has none to show.
    const Ref<BonusPageModel> page = selector && selector->hasCurrentPage() ? selector->currentPage() : nullptr;
    if (!page || !progressController || !progressController->smartProgressCache()) {
        return {};
    }
    const Ref<SmartEpisodeSlotSelectorView>& pages = selector->selectorView();
    const int own = progressController->bonusbox().globalPageIndex(selector->bonusBox());
    // A padlock first opens, then is tapped to learn what opens the page; on a page further on, the player goes back
    // to their own by the cursor.
    if (const Ref<SmartPadlockView>& lock = selector->lockButton(); lock && lock->parent() && isShown(lock->button())) {
        if (page->pageIdx() != own && pages && pages->own && isShown(pages->own)) {
            const Point at = referenceCenter(*pages->own);
            return tap(at.x, at.y, "the cursor of page " + std::to_string(own + 1));
        }
        if (lock->isOpening()) {
            return {};
        }
        const Point at = referenceCenter(*lock->button());
        return tap(at.x, at.y, "the padlock of page " + std::to_string(page->pageIdx() + 1));
    }
    const auto level = static_cast<std::size_t>(progressController->smartProgressCache()->getLevel(page->pageIdx()));
    const std::vector<Ref<PictoButton>>& levels = selector->levelButtons();
    if (level < page->spots().size()) {
        if (level < levels.size() && isShown(levels[level])) {
            const Point at = referenceCenter(*levels[level]);
            return tap(at.x, at.y, "level " + std::to_string(page->pageIdx() * int(levels.size()) + int(level) + 1));
        }
        return {};
    }
    // A page that is done leads to the next one.
    if (pages && pages->navRightArrow() && isShown(pages->navRightArrow())) {
        const Point at = referenceCenter(*pages->navRightArrow());
        return tap(at.x, at.y, "the next page");
    }
    return {};
}

}
