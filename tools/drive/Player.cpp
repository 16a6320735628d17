#include "drive/Player.h"
#include "drive/PlayerScene.h"

#include "domain/tutorial/TutorialGate.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "features/settings/MobileSettingsView.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/widgets/BuiltInPopup.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/display/ClassicStage.h"
#include "platform/input/SimpleButton.h"
#include "ui/widgets/BasePictoButton.h"

namespace quarrow::inline drive {

using namespace scene;

namespace {

constexpr double MOVE_MS = 500;
/// Without a new win for that long, the player is stuck.
constexpr double PATIENCE_MS = 240'000;
/// Lives come back one at a time, so a patient player without any lets a minute go by, again and again.
constexpr double LIFE_WAIT_MS = 60'000;
/// Lives come back within a few hours at most.
constexpr double LIVES_PATIENCE_MS = 6 * 3'600'000.0;
/// A place that `reach` comes to holds for so long before it counts as reached.
constexpr double SETTLE_MS = 1500;
/// The moves that a report of being stuck recalls.
constexpr std::size_t REMEMBERED_MOVES = 8;
/// The button beside the phone's open settings panel that slides it away.
constexpr std::string_view SETTINGS_PANEL_BACK = "button_settings_panel_back";

/// The cross of a plain panel over the whole game, such as a desktop's advertisement, which stays until it is closed.
Ref<DisplayObject> panelCross() {
    for (const Ref<DisplayObject>& child : ClassicStage::instance().children()) {
        if (const auto panel = child.as<BuiltInPopup>(); panel && isShown(panel)) {
            for (const Ref<DisplayObject>& part : panel->container->children()) {
                if (part.is<SimpleButton>() && isShown(part)) {
                    return part;
                }
            }
        }
    }
    return nullptr;
}

/// A popup that lies above the lesson's layer among the popups, as the storage popup does, which covers what the
/// lesson points at: a player closes it before going on with the lesson.
bool popupOverTheLesson() {
    const Ref<Sprite>& root = MainContext::instance().mbRoot;
    const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
    const Ref<ITutorialLayer> layer = tutorial ? tutorial->tutoLayer() : nullptr;
    if (!root || !layer || layer->parent() != root) {
        return false;
    }
    const int lessonAt = root->childIndex(layer);
    return std::ranges::any_of(MessageBoxManager::instance().displayedMessageBoxes(),
                               [&](const Ref<IMessageBox>& popup) { return root->childIndex(popup) > lessonAt; });
}

}

int Player::play(int steps) {
    return playUntil(steps, [] { return false; });
}

int Player::playUntil(int steps, const std::function<bool()>& stop) {
    waitForTheGame();
    const int first = stepsWon();
    playOn([&] { return stepsWon() - first >= steps || (noneLeft() && !wantedPage()) || stop(); });
    return stepsWon() - first;
}

void Player::reach(Place place) {
    const auto there = [place] {
        const Ref<ScreenController> screens = ScreenController::current();
        if (!screens || screens->isInTransition()) {
            return false;
        }
        const MessageBoxManager& popups = MessageBoxManager::instance();
        // No popup on show, and none waiting in its queue for its turn.
        const bool uncovered = !screens->hasLockedScreen() && popups.messageBoxCount() == 0;
        // Nor a lesson, a panel over the game or an advertisement, which hold it as a popup does.
        const bool free =
            uncovered && !TutorialGate::instance().active() && !panelCross() && !PlaceholderAds::instance().showing();
        switch (place) {
        case Place::Map:
            return free && screens->isScreenOfTypeName("MapScreen");
        case Place::Home:
            return free &&
                   screens->isScreenOfTypeName(settingsContext().isSmartLayout ? "SmartSelectorScreen" : "MapScreen");
        case Place::Grid: {
            // A grid just won or lost stays on show for a moment before its popup comes.
            const auto grid = GridLook::take();
            return uncovered && grid && grid->playable && gridInPlay();
        }
        case Place::Popup:
            return !popups.displayedMessageBoxes().empty();
        case Place::Gift:
            return giftWaits();
        }
        return false;
    };
    waitForTheGame();
    // The phone's levels are pages of a selector: it would play them all and never come to a map.
    if (place == Place::Map && settingsContext().isSmartLayout) {
        throw DriveError("the phone layout has no map");
    }
    playOn(there);
    // What an arrival at a screen brings, a lesson or a popup, comes a moment later: it is reached once it stays so.
    const bool screen = place == Place::Map || place == Place::Home;
    while (screen && !_driver.hasEnded() && _driver.advanceUntil([&] { return !there(); }, SETTLE_MS)) {
        playOn(there);
    }
}

bool Player::solve() {
    waitForTheGame();
    std::optional<GridLook> look;
    if (!_driver.advanceUntil([&look] { return (look = GridLook::take()) && look->playable; })) {
        throw DriveError("no grid is in play");
    }
    // Its own moves on the grid solve it, and follow the lessons that hold its touches until they are followed, as
    // the column solver's shows its booster first; a popup outside a lesson ends the solving.
    const Ref<DataSession> grid = look->session;
    bool popup = false;
    playOn([&] {
        if (isComplete(*grid)) {
            return true;
        }
        popup = MessageBoxManager::instance().messageBoxCount() > 0 && !TutorialGate::instance().active();
        return popup;
    });
    return !popup;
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
        // Without lives a player still tries, as a pin starts a step for free in the first days; once the game
        // answers with its lives popup, the player waits for a life.
        _refusedForLives = _refusedForLives && livesLeft() == 0;
        if (_refusedForLives && mustWaitForALife()) {
            _driver.advance(LIFE_WAIT_MS);
            waitedForLives += LIFE_WAIT_MS;
            if (waitedForLives > LIVES_PATIENCE_MS) {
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

bool Player::waitedOn(const Ref<Object>& sight, double mostMs) {
    if (sight != _waitingOn) {
        _waitingOn = sight;
        _waitedMs = 0;
    }
    return (_waitedMs += WAIT_MS) >= mostMs;
}

std::string Player::tap(double x, double y, std::string what) {
    _driver.tap({x, y});
    return what;
}

std::string Player::tapShown(const Ref<DisplayObject>& button, std::string what) {
    if (!button || !isShown(button)) {
        return {};
    }
    const Point at = referenceCenter(*button);
    return tap(at.x, at.y, std::move(what));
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
    if (const Ref<DisplayObject> cross = panelCross()) {
        const Point at = referenceCenter(*cross);
        return tap(at.x, at.y, "the cross of the panel over the game");
    }
    for (const Ref<Screen>& screen : screens->currentScreens()) {
        note(std::string(screen->className()));
    }
    if (TutorialGate::instance().active() && !popupOverTheLesson()) {
        const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
        if (const std::string lesson = tutorial ? tutorial->context().value_or("") : "";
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
    if (std::string move = closeSettings(); !move.empty()) {
        return move;
    }
    return moveOnScreen();
}

std::string Player::closeSettings() {
    const auto panel = settingsView().as<MobileSettingsView>();
    if (!panel || !panel->isExpended()) {
        return {};
    }
    const Ref<MobileDockContent> page = panel->getCurrent();
    if (page && !page->retractable() && isShown(page)) {
        // Its way out is the last of its buttons, below its choices.
        std::vector<Ref<OptionButton>> buttons;
        collect(page, buttons);
        const auto shown =
            std::ranges::find_if(buttons.rbegin(), buttons.rend(), [](const auto& one) { return isShown(one); });
        return shown == buttons.rend() ? std::string() : tapShown(*shown, "the button that closes the settings page");
    }
    // Over a grid the panel pauses it, and its resume button closes it.
    if (panel->defaultDock->ingame()) {
        return {};
    }
    // Its first page lies over the screen until the panel's back button beside it slides it away, which shows only
    // once no other page is open.
    for (const Ref<DisplayObject>& child : panel->children()) {
        if (const auto side = child.as<BasePictoButton>(); side && side->id() == SETTINGS_PANEL_BACK) {
            return tapShown(side, "the back button of the settings panel");
        }
    }
    return {};
}

}
