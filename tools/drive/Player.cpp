#include "drive/Player.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/puzzle/Grid.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/tutorial/TutorialGate.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "features/bonus/BonusPadlockView.h"
#include "features/bonus/PageScreen.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/phone/SmartEpisodeSlotSelectorView.h"
#include "features/phone/SmartPadlockView.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/popups/SmartMbButton.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/selector/cards/BaseCard.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/ButtonCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/inject/Context.h"
#include "platform/locale/LetterCase.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ScreenController.h"

#include <array>
#include <random>

namespace quarrow::inline drive {
namespace {

constexpr double MOVE_MS = 500;
constexpr double WAIT_MS = 250;
/// Without a new win for that long, the player is stuck.
constexpr double PATIENCE_MS = 240'000;
/// On no button of any popup or sequence; a tap there skips an animation.
constexpr Point ANYWHERE{560, 400};
constexpr Point DECK{560, 380};
constexpr double READ_MS = 1500;
/// Lives come back one at a time, so a patient player without any lets a minute go by, again and again.
constexpr double LIFE_WAIT_MS = 60'000;
/// Lives come back within a few hours at most.
constexpr double LIVES_PATIENCE_MS = 6 * 3'600'000.0;
constexpr double FINISHED_MAP_MS = 10'000;
constexpr double SKIP_AFTER_MS = 4000;
constexpr double START_INTRO_MS = 3000;
constexpr double SWIPE = 240;
/// The moves that a report of being stuck recalls.
constexpr std::size_t REMEMBERED_MOVES = 8;
/// The ways on that a popup may offer, the most wanted first, as the catalogues know them.
constexpr std::array<std::string_view, 12> WAYS_ON{
    "Continue", "Play",    "Go!",   "Retry", "Ok", "Next", "Go to bonus episode", "Go to bonus content",
    "Let's go", "Collect", "Close", "Back"};

/// A caption as a button of the current language shows it.
std::string shownAs(std::string_view way) {
    return toUpperCase(_(way));
}

Ref<Context> context() {
    const auto found = Runtime::find<Context>();
    if (!found) {
        throw DriveError("the game is not running");
    }
    return found;
}

Ref<ProgressController> progress() {
    return context()->bean<ProgressController>("progressController");
}

/// A text button of a popup: the tablet's framed ones, or the phone's bare labels.
struct PopupButton {
    Ref<DisplayObject> button;
    std::string label;
    bool sells = false;
};

/// A price on it, or the gem bank's own word for paying money.
bool sells(const Ref<DisplayObject>& button, const std::string& label) {
    return button.is<ClassicCurrencyButton>() || toUpperCase(label) == shownAs("Buy");
}

/// The text buttons below a popup, in drawing order.
void collectButtons(const Ref<DisplayObject>& object, std::vector<PopupButton>& found) {
    if (const auto button = object.as<ClassicMbButton>()) {
        if (isShown(button)) {
            found.push_back({button, button->label(), sells(button, button->label())});
        }
        return;
    }
    if (const auto button = object.as<SmartMbButton>()) {
        if (isShown(button) && button->frameGroup()) {
            const std::string label = button->frameGroup()->frameUp()->tf()->text();
            found.push_back({button, label, sells(button, label)});
        }
        return;
    }
    if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            collectButtons(child, found);
        }
    }
}

bool isPhone() {
    return settingsContext().isSmartLayout;
}

Point referenceCenter(const DisplayObject& object, bool classic) {
    const Rect bounds = object.globalBounds();
    return classic ? Driver::referenceToWindow().inverted().apply(bounds).center() : bounds.center();
}

std::string describe(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return "[" + joined + "]";
}

template <class T>
void collect(const Ref<DisplayObject>& object, std::vector<Ref<T>>& found) {
    if (const auto match = object.as<T>()) {
        found.push_back(match);
    } else if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            collect(child, found);
        }
    }
}

bool isClassic(const Ref<DisplayObject>& object) {
    return object->stage().get() == &ClassicStage::instance();
}

bool onGrid() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && (screens->isScreenOfTypeName("GridScreen") || screens->isScreenOfTypeName("SmartGridScreen"));
}

template <class T>
Ref<T> screenOf() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens ? screens->getScreenOfType<T>() : nullptr;
}

}

std::string Player::describeLesson() {
    const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
    if (!tutorial || !tutorial->active()) {
        return {};
    }
    const Ref<TutorialStep> step = tutorial->currentStep();
    const Ref<TutorialCondition> condition = step ? step->condition() : nullptr;
    return " in the lesson " + tutorial->context().value_or("without a name") + " at its step " +
           std::to_string(tutorial->currentStepIndex()) + (step && step->free() ? ", free" : "") + ", waiting on " +
           (condition ? std::string(classNameOf(typeid(*condition))) : "nothing");
}

int Player::stepsWon() {
    const Ref<ProgressController> progressController = progress();
    if (isPhone()) {
        // The phone's levels are the spots of the main quest's first bonus box, page 0 included.
        return progressController->bonusbox().spotsOfSaga(SeasonState::mainSaga());
    }
    int won = 0;
    for (const int saga : {BoSaga::MAIN_SAGA_ID, BoSaga::HARD_SAGA_ID}) {
        for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(saga)) {
            won += progressController->getMapLevel(map->id());
        }
        won += progressController->bonusbox().spotsOfSaga(SeasonState::sagaIdToSaga(saga));
    }
    return won;
}

bool Player::mustWaitForALife() {
    const auto lives = context()->bean<HpModel>("hpModel");
    const Ref<ScreenController> screens = ScreenController::current();
    // The start screen takes a player without lives killed in a grid of the tutorial map back into that grid.
    return lives->hp() == 0 && MessageBoxManager::instance().messageBoxCount() == 0 && screens &&
           !screens->isInTransition() && !onGrid() && !screens->isScreenOfTypeName("StartScreen");
}

int Player::mapsCompleted() {
    const Ref<ProgressController> progressController = progress();
    int completed = 0;
    for (const int saga : {BoSaga::MAIN_SAGA_ID, BoSaga::HARD_SAGA_ID}) {
        completed += static_cast<int>(
            std::ranges::count_if(StaticData::instance().maps().getMapsBy(saga),
                                  [&](const Ref<BoMap>& map) { return progressController->map().isComplete(map); }));
    }
    return completed;
}

bool Player::noneLeft() {
    const Ref<ProgressController> progressController = progress();
    if (isPhone()) {
        return phoneLevelsLeft() == 0;
    }
    const Ref<BoMap> next = progressController->season().firstNonCompleteMap(SeasonState::mainSaga());
    return !next || progressController->map().isComplete(next) || !progressController->map().isAvailable(next);
}

int Player::play(int steps) {
    return playUntil(steps, [] { return false; });
}

int Player::playUntil(int steps, const std::function<bool()>& stop) {
    waitForTheGame();
    const int first = stepsWon();
    playOn([&] { return stepsWon() - first >= steps || noneLeft() || stop(); });
    return stepsWon() - first;
}

void Player::reach(Place place) {
    const auto there = [place] {
        const Ref<ScreenController> screens = ScreenController::current();
        if (!screens || screens->isInTransition() || screens->hasLockedScreen()) {
            return false;
        }
        const bool popups = MessageBoxManager::instance().messageBoxCount() > 0;
        switch (place) {
        case Place::Map:
            return screens->isScreenOfTypeName("MapScreen") && !popups;
        case Place::Grid: {
            const auto grid = GridLook::take();
            return grid && grid->playable && !popups;
        }
        case Place::Popup:
            return popups;
        }
        return false;
    };
    waitForTheGame();
    playOn(there);
}

void Player::waitForTheGame() {
    // Right after a launch the game is still starting, as a player waits for it.
    if (!_driver.hasEnded()) {
        _driver.advanceUntil([] { return bool(Runtime::find<Context>()); });
    }
}

void Player::playOn(const std::function<bool()>& done) {
    int last = stepsWon();
    double sinceProgress = 0;
    double waitedForLives = 0;
    while (!_driver.hasEnded() && !done()) {
        if (mustWaitForALife()) {
            _driver.advance(LIFE_WAIT_MS);
            if ((waitedForLives += LIFE_WAIT_MS) > LIVES_PATIENCE_MS) {
                throw DriveError("stuck without lives on the screens " + describe(Look::take().screens));
            }
            continue;
        }
        waitedForLives = 0;
        const std::string move = act();
        const double spent = move.empty() ? WAIT_MS : MOVE_MS;
        _driver.advance(spent);
        remember(move);
        sinceProgress = stepsWon() > last ? 0 : sinceProgress + spent;
        last = std::max(last, stepsWon());
        if (sinceProgress > PATIENCE_MS) {
            const Look look = Look::take();
            throw DriveError("stuck on the screens " + describe(look.screens) + " with the popups " +
                             describe(look.popups) + describeLesson() +
                             "; the last moves: " + describe({_lastMoves.begin(), _lastMoves.end()}));
        }
    }
}

void Player::remember(const std::string& move) {
    if (!move.empty() && (_lastMoves.empty() || _lastMoves.back() != move)) {
        _lastMoves.push_back(move);
        if (_lastMoves.size() > REMEMBERED_MOVES) {
            _lastMoves.pop_front();
        }
    }
}

bool Player::answerPopupsUntil(const std::function<bool()>& condition, double mostMs) {
    for (double spent = 0; spent <= mostMs; spent += WAIT_MS) {
        if (condition()) {
            return true;
        }
        const Ref<ScreenController> screens = ScreenController::current();
        if (screens && !screens->isInTransition() && MessageBoxManager::instance().messageBoxCount() > 0) {
            answerPopup();
        }
        _driver.advance(WAIT_MS);
    }
    return condition();
}

std::string Player::tap(double x, double y, std::string what) {
    _driver.tap({x, y});
    return what;
}

void Player::note(const std::string& kind) {
    if (std::ranges::find(_seen, kind) == _seen.end()) {
        _seen.push_back(kind);
        if (_watcher) {
            _watcher(kind);
        }
    }
}

void Player::noteLessons(const std::vector<Ref<DialogItem>>& dialogs) {
    for (const Ref<DialogItem>& dialog : dialogs) {
        if (_watcher && !dialog->message().empty() && isShown(dialog) &&
            std::ranges::find(_lessonsSeen, dialog->message()) == _lessonsSeen.end()) {
            _lessonsSeen.push_back(dialog->message());
            _watcher("Lesson");
        }
    }
}

std::string Player::act() {
    const Ref<ScreenController> screens = ScreenController::current();
    if (!screens || screens->isInTransition()) {
        return {};
    }
    for (const Ref<Screen>& screen : screens->currentScreens()) {
        note(std::string(screen->className()));
    }
    if (TutorialGate::instance().active()) {
        const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
        if (const std::string lesson = tutorial && tutorial->context() ? *tutorial->context() : "";
            !lesson.empty() && std::ranges::find(_lessons, lesson) == _lessons.end()) {
            _lessons.push_back(lesson);
        }
        if (std::string move = followTutorial(); !move.empty()) {
            return move;
        }
    }
    if (MessageBoxManager::instance().messageBoxCount() > 0) {
        return answerPopup();
    }
    return moveOnScreen();
}

std::string Player::followTutorial() {
    const TutorialGate& tutorial = TutorialGate::instance();
    std::vector<Ref<DialogItem>> dialogs;
    if (const Ref<DisplayObject> layer = tutorial.tutoLayerBase()) {
        collect(layer, dialogs);
    }
    noteLessons(dialogs);
    for (const Ref<DialogItem>& dialog : dialogs) {
        if (dialog->next() && isShown(dialog->next())) {
            const Point at = referenceCenter(*dialog->next(), isClassic(dialog->next()));
            return tap(at.x, at.y, "the tutorial's next button");
        }
    }
    // A guide's tip is its origin, on whatever it points at.
    if (const Ref<DisplayObject> guide = tutorial.tutorialGuide(); guide && isShown(guide) && !onGrid()) {
        Point at = guide->localToGlobal({0, 0});
        if (isClassic(guide)) {
            at = Driver::referenceToWindow().inverted().apply(at);
        }
        return tap(at.x, at.y, "where the tutorial points");
    }
    return followLesson();
}

namespace {

/// The first part of the condition, or the condition itself, that is a T.
template <class T>
const T* partOf(const Ref<TutorialCondition>& condition) {
    if (const auto found = condition.as<T>()) {
        return found.get();
    }
    if (const auto composite = condition.as<CompositeCondition>()) {
        for (const Ref<TutorialCondition>& part : composite->subConditions()) {
            if (const T* found = partOf<T>(part)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// The button that a lesson waits on, which may lie inside a larger hole, such as a row of the gem bank.
Ref<DisplayObject> lessonButton(const Ref<TutorialCondition>& condition) {
    if (const auto* classic = partOf<ButtonCondition>(condition); classic && classic->button()) {
        return classic->button();
    }
    if (const auto* gpu = partOf<GpuButtonCondition>(condition); gpu && gpu->hitObject()) {
        return gpu->hitObject();
    }
    return nullptr;
}

}

std::string Player::followLesson() {
    const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
    const Ref<TutorialStep> step = tutorial ? tutorial->currentStep() : nullptr;
    if (!step || step->free() || !step->condition()) {
        return {};
    }
    // A lesson that asks for cells, such as the crosses of the cross tool's lesson, wants those that are still open.
    if (const auto* cells = partOf<GridInteractiveCondition>(step->condition())) {
        const std::optional<GridLook> grid = GridLook::take();
        for (const Point cell : cells->clickableCells()) {
            if (!grid || cell.x < 0 || cell.y < 0 || cell.x >= grid->width) {
                continue;
            }
            const auto index = static_cast<std::size_t>(cell.y * grid->width + cell.x);
            if (index < grid->cells.size() && grid->cells.at(index) == Grid::UNKNOWN) {
                return tap(grid->centers.at(index).x, grid->centers.at(index).y, "a cell that the lesson shows");
            }
        }
    }
    // A lesson that opens the grid, such as one that waits for its end, has its cells played as any grid's.
    if (const std::optional<GridLook> grid = onGrid() ? GridLook::take() : std::nullopt; grid && grid->playable) {
        const std::vector<std::size_t> open = grid->unsolved();
        if (std::ranges::any_of(open, [&](std::size_t cell) {
                return tutorial->isCellAllowed(static_cast<int>(cell) % grid->width,
                                               static_cast<int>(cell) / grid->width);
            })) {
            return {};
        }
    }
    if (const Ref<DisplayObject> button = lessonButton(step->condition()); button && isShown(button)) {
        const Point at = referenceCenter(*button, isClassic(button));
        return tap(at.x, at.y, "the button that the lesson shows");
    }
    // Otherwise what the lesson lets be touched: a booster, a tool, a counter, a pin.
    if (const Primitives holes = step->condition()->maskBounds(); !holes.empty()) {
        const Point centre = holes.front().box().center();
        return tap(centre.x, centre.y, "what the lesson points at");
    }
    return {};
}

std::string Player::answerPopup() {
    const MessageBoxes shown = MessageBoxManager::instance().displayedMessageBoxes();
    if (shown.empty()) {
        return {};
    }
    const Ref<IMessageBox> popup = shown.back();
    const std::string kind(popup->className());
    if (popup != _waitingOn) {
        _waitingOn = popup;
        _waitedMs = 0;
    }
    // A patient player reads a popup before answering it.
    if ((_waitedMs += WAIT_MS) < READ_MS) {
        return {};
    }
    note(kind);
    std::vector<PopupButton> buttons;
    collectButtons(popup, buttons);
    const bool sells = std::ranges::any_of(buttons, &PopupButton::sells);
    const bool declines = sells || kind.find("PitchSaga") != std::string::npos;

    if (!declines) {
        for (const std::string_view way : WAYS_ON) {
            for (const PopupButton& button : buttons) {
                if (toUpperCase(button.label) == shownAs(way)) {
                    const Point at = referenceCenter(*button.button, true);
                    return tap(at.x, at.y, kind + ": " + std::string(way));
                }
            }
        }
        if (!buttons.empty()) {
            const Point at = referenceCenter(*buttons.front().button, true);
            return tap(at.x, at.y, kind + ": " + buttons.front().label);
        }
    }
    if (const auto close = Look::take().button("closeButton")) {
        return tap(close->bounds.center().x, close->bounds.center().y, kind + ": close");
    }
    if (declines) {
        for (const PopupButton& button : buttons) {
            if (!button.sells && kind.find("PitchSaga") == std::string::npos) {
                const Point at = referenceCenter(*button.button, true);
                return tap(at.x, at.y, kind + ": " + button.label);
            }
        }
        // The legendary pitch has no close button and ignores the back key: its one button is the only way on,
        // after which the player keeps to the main quest.
        if (!sells && !buttons.empty() && _declinedWithBack == popup) {
            const Point at = referenceCenter(*buttons.front().button, true);
            return tap(at.x, at.y, kind + ": " + buttons.front().label + ", its only way on");
        }
        _declinedWithBack = popup;
        _driver.key({Key::Back});
        return kind + ": back";
    }
    // Only a popup that offers no way on for a while is tapped to hurry it.
    if (_waitedMs < SKIP_AFTER_MS) {
        return {};
    }
    _waitedMs = READ_MS;
    return tap(ANYWHERE.x, ANYWHERE.y, kind + ": a tap to skip");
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
        // The grid pauses in the background, and waits to be resumed.
        if (const auto resume = look.button("resume")) {
            return tap(resume->bounds.center().x, resume->bounds.center().y, "the pause panel's resume");
        }
        // A booster that aims at a row, a column or an area waits for its selection to be validated.
        if (const auto validate = look.button("SPButton");
            validate && toUpperCase(validate->text) == shownAs("Validate")) {
            return tap(validate->bounds.center().x, validate->bounds.center().y, "the booster's selection");
        }
        const auto grid = GridLook::take();
        if (!grid || !grid->playable) {
            return {};
        }
        if (!TutorialGate::instance().active()) {
            solveGrid(_driver);
            return "solved a grid";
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
    if (kind == "StartScreen") {
        // Its buttons come in with the screen; the first quest is the top one once they stand still.
        const Ref<Screen> start = ScreenController::current()->currentScreens().front();
        if (start != _waitingOn) {
            _waitingOn = start;
            _waitedMs = 0;
        }
        if ((_waitedMs += WAIT_MS) < START_INTRO_MS) {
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
    if (kind == "MapScreen") {
        const Ref<MapScreen> map = screenOf<MapScreen>();
        const auto scope = context()->bean<GameplaySessionController>("gameplaySessionController");
        if (!map || map->hasAnimLock() || map->isLocked() || map->pins().empty()) {
            return {};
        }
        const int level = scope->level();
        if (level >= std::ssize(map->pins())) {
            // A finished map leads on by itself; only a player left there for long takes the way out.
            if (map != _waitingOn) {
                _waitingOn = map;
                _waitedMs = 0;
            }
            if ((_waitedMs += WAIT_MS) < FINISHED_MAP_MS) {
                return {};
            }
            const Ref<MapMenuScreen> menu = screenOf<MapMenuScreen>();
            if (menu && isShown(menu->mapButton())) {
                const Point at = referenceCenter(*menu->mapButton(), false);
                return tap(at.x, at.y, "the map button of a finished map");
            }
            return {};
        }
        const Point pin = map->pins().at(static_cast<std::size_t>(level))->stepPosition();
        return tap(pin.x, pin.y, "pin " + std::to_string(level + 1));
    }
    if (kind == "MapSelectorScreen") {
        const Ref<MapSelectorScreen> selector = screenOf<MapSelectorScreen>();
        const Ref<BoMap> next = progress()->season().firstNonCompleteMap(SeasonState::mainSaga());
        if (!selector || selector->isLocked() || selector->launching() || !next) {
            return {};
        }
        const Ref<BaseCard> card = selector->getCard(next->id());
        if (!card || card == selector->currentCard()) {
            return tap(DECK.x, DECK.y, "the card in the middle");
        }
        const double direction = referenceCenter(*card, true).x > DECK.x ? -1 : 1;
        _driver.press(DECK);
        for (int step = 1; step <= 4; ++step) {
            _driver.advance(16);
            _driver.move({DECK.x + direction * SWIPE * step / 4, DECK.y});
        }
        _driver.release({DECK.x + direction * SWIPE, DECK.y});
        return "a swipe toward " + next->label();
    }
    if (kind == "PageScreen") {
        const Ref<PageScreen> page = screenOf<PageScreen>();
        if (!page || page->isLocked()) {
            return {};
        }
        if (const Ref<PictoButton> spot = page->currentPin();
            spot && spot->id() != "button_spot_disabled" && isShown(spot) && !page->padlockView()->parent()) {
            const Point at = referenceCenter(*spot, false);
            return tap(at.x, at.y, "the page's next spot");
        }
        const Ref<MapMenuScreen> menu = screenOf<MapMenuScreen>();
        if (menu && isShown(menu->mapButton())) {
            const Point at = referenceCenter(*menu->mapButton(), false);
            return tap(at.x, at.y, "the map button of a page that is done");
        }
        return {};
    }
    for (const std::string_view way : {"Play", "Map", "Back"}) {
        if (const auto button = look.button(shownAs(way))) {
            return tap(button->bounds.center().x, button->bounds.center().y, kind + ": " + std::string(way));
        }
    }
    return {};
}

int Player::phoneLevelsLeft() {
    const auto progressController = progress().as<SmartProgressController>();
    const Ref<BonusProgressCache> cache = progressController ? progressController->smartProgressCache() : nullptr;
    const Ref<SmartSelectorScreen> selector = screenOf<SmartSelectorScreen>();
    const Ref<BonusBoxModel> box = selector ? selector->bonusBox() : nullptr;
    if (!cache || !box) {
        return 1;
    }
    int left = 0;
    for (const Ref<BonusPageModel>& page : box->pages()) {
        left += std::max(0, int(page->spots().size()) - cache->getLevel(page->pageIdx()));
    }
    return left;
}

std::string Player::moveOnPhoneSelector() {
    const Ref<SmartSelectorScreen> selector = screenOf<SmartSelectorScreen>();
    const auto progressController = progress().as<SmartProgressController>();
    const Ref<BonusPageModel> page = selector ? selector->currentPage() : nullptr;
    if (!page || !progressController || !progressController->smartProgressCache()) {
        return {};
    }
    // A padlock first opens, then is tapped to learn what opens the page.
    if (const Ref<SmartPadlockView>& lock = selector->lockButton(); lock && lock->parent() && isShown(lock->button())) {
        const Point at = referenceCenter(*lock->button(), false);
        return tap(at.x, at.y, "the padlock of page " + std::to_string(page->pageIdx() + 1));
    }
    const auto level = static_cast<std::size_t>(progressController->smartProgressCache()->getLevel(page->pageIdx()));
    const std::vector<Ref<PictoButton>>& levels = selector->levelButtons();
    if (level < page->spots().size()) {
        if (level < levels.size() && isShown(levels[level])) {
            const Point at = referenceCenter(*levels[level], false);
            return tap(at.x, at.y, "level " + std::to_string(page->pageIdx() * int(levels.size()) + int(level) + 1));
        }
        return {};
    }
    // A page that is done leads to the next one.
    const Ref<SmartEpisodeSlotSelectorView>& pages = selector->selectorView();
    if (pages && pages->navRightArrow() && isShown(pages->navRightArrow())) {
        const Point at = referenceCenter(*pages->navRightArrow(), false);
        return tap(at.x, at.y, "the next page");
    }
    return {};
}

void monkey(Driver& driver, int inputs, unsigned seed) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw](double low, double high) { return std::uniform_real_distribution(low, high)(draw); };
    // The reference frame: 1024 by 768 on the tablet, 640 wide and as high as the window allows on the phone.
    const auto anywhere = [&uniform] {
        return Point{uniform(0, settingsContext().WIDTH), uniform(0, settingsContext().HEIGHT)};
    };
    static const std::array<KeyData, 7> KEYS{KeyData{Key::Back},        KeyData{Key::Menu}, KeyData{Key::Enter, U'\r'},
                                             KeyData{Key::Space, U' '}, KeyData{Key::Left}, KeyData{Key::Right},
                                             KeyData::typing(U'a')};
    for (int input = 0; input < inputs && !driver.hasEnded(); ++input) {
        switch (std::uniform_int_distribution(0, 9)(draw)) {
        case 0:
        case 1:
        case 2:
        case 3:
            driver.tap(anywhere());
            driver.advance(uniform(16, 400));
            break;
        case 4: {
            Point at = anywhere();
            driver.press(at);
            for (int step = 0; step < 6; ++step) {
                at = {at.x + uniform(-60, 60), at.y + uniform(-40, 40)};
                driver.advance(16);
                driver.move(at);
            }
            driver.release(at);
            break;
        }
        case 5:
            driver.key(KEYS.at(std::uniform_int_distribution<std::size_t>(0, KEYS.size() - 1)(draw)));
            break;
        case 6:
        case 7:
            driver.advance(uniform(100, 3000));
            break;
        default:
            switch (std::uniform_int_distribution(0, 3)(draw)) {
            case 0:
                driver.background();
                driver.advance(uniform(100, 5000));
                driver.foreground();
                break;
            case 1:
                driver.resize(static_cast<int>(uniform(480, 1600)), static_cast<int>(uniform(360, 1200)));
                driver.advance(600);
                driver.resize(driver.options().game.windowWidth, driver.options().game.windowHeight);
                break;
            case 2:
                driver.loseContext();
                break;
            default:
                driver.setNetwork(false);
                driver.advance(uniform(100, 2000));
                driver.setNetwork(true);
            }
        }
    }
}

}
