#pragma once

#include "platform/core/Object.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline domain {
class BoMap;
class BoSaga;
class BoSeason;
class BonusBoxModel;
class BonusPageModel;
}

namespace quarrow::inline features {
class ClassicSeasonSelector;
class DialogItem;
class MapSelectorScreen;
}

namespace quarrow::inline drive {

class Driver;
struct Look;

/// Plays on as a patient player would, by touches alone: it looks at what the screen offers, and takes the way on
/// that it asks for. It declines purchases and the legendary quest's pitch.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    /// From now on it also goes to the bonus pages, through the episode selector and the season chooser, until that
    /// many pages of each bonus box that has opened are complete. Without it, it plays the pages that the game's
    /// popups lead it to.
    void aimAtBonusPages(int perBox) { _pagesPerBox = perBox; }

    /// Until that many new steps or spots are won, or none is left. Returns those won; throws DriveError, saying
    /// where, when nothing it does helps for a while.
    int play(int steps);
    /// The same, stopping early, between two moves, once the condition holds.
    int playUntil(int steps, const std::function<bool()>& stop);

    enum class Place {
        /// A map, with no popup over it.
        Map,
        /// A map on the tablet, the selector on the phone, with no popup over it.
        Home,
        /// A grid in play (started, and neither won nor lost), taking touches, with no popup over it.
        Grid,
        /// Any popup on show.
        Popup,
        /// A lesson that has handed out a booster, waiting for the player to use it.
        Gift
    };

    /// Plays on until it is there; throws DriveError as play() does.
    void reach(Place place);

    /// Completes the grid in play by touches, following the lessons that come over it as it goes; false when a popup
    /// came over the grid before it was complete. Throws DriveError when no grid is in play, or as play() does.
    bool solve();

    /// Answers popups, and does nothing else, until the condition holds; false when it does not within that time.
    bool answerPopupsUntil(const std::function<bool()>& condition, double mostMs = 60'000);

    /// The kinds of the screens and popups that it has met, each once, in the order met.
    const std::vector<std::string>& seen() const { return _seen; }
    /// The lessons of the tutorial that it has followed, by the names under which they log, each once.
    const std::vector<std::string>& lessons() const { return _lessons; }
    /// Its last few moves, the latest last.
    std::vector<std::string> lastMoves() const { return {_lastMoves.begin(), _lastMoves.end()}; }
    /// Told of each kind of screen or popup when first met, once a player would have read it, and of each lesson
    /// that the tutorial shows, as "Lesson".
    void watch(std::function<void(const std::string& sight)> watcher) { _watcher = std::move(watcher); }

    /// Steps of both quests and bonus spots, won so far.
    static int stepsWon();
    /// Of those, the spots of bonus pages.
    static int spotsWon();
    /// Maps of both quests that are complete.
    static int mapsCompleted();
    /// Bonus pages of both quests that are complete.
    static int pagesCompleted();
    /// Bonus boxes of both quests that have opened.
    static int boxesOpened();
    /// The bonus page to go on with: the first one not complete of the first open box that has fewer pages complete
    /// than that, if the page is open or the stars open it on arrival; none on the phone, or when no box needs one.
    static Ref<BonusPageModel> nextPage(int pagesPerBox);
    /// The map to go on with: the main quest's, then the legendary quest's once that is open; none when every map
    /// that the quests open without a purchase or a wait is complete.
    static Ref<BoMap> nextMap();
    /// No step is left that the quests would open without a purchase or a wait.
    static bool noneLeft();
    /// Out of lives, with nothing on the screen to answer.
    static bool mustWaitForALife();
    /// A lesson has handed out a booster and waits for the player to use it.
    static bool giftWaits();
    /// Which lesson runs, at which step and on what it waits; empty when none runs.
    static std::string describeLesson();

private:
    /// Makes moves until done, and fails when none has won anything for a long while.
    void playOn(const std::function<bool()>& done);
    void waitForTheGame();
    void remember(const std::string& move);
    /// One move; a description of it, or empty when it only waited.
    std::string act();
    std::string followTutorial();
    /// The cells or the hole that a lesson of the engine asks to be touched.
    std::string followLesson();
    std::string answerPopup();
    std::string moveOnScreen();
    /// Closes the open settings panel as a player does: a page that only its own button closes, as the language
    /// page's OK does, then the panel itself by its back button, unless it pauses a grid.
    std::string closeSettings();
    std::string moveOnGrid(const Look& look);
    std::string moveOnStartScreen(const Look& look);
    std::string moveOnMap();
    std::string moveOnSelector();
    /// Quest button, season chooser, then the bonus card of the page's season.
    std::string moveTowardPage(MapSelectorScreen& selector, const BonusPageModel& page);
    /// Swipes until that card is the middle one, and then taps it.
    std::string moveToCard(MapSelectorScreen& selector, int cardId, const std::string& what);
    std::string chooseSeason(const ClassicSeasonSelector& chooser, const BoSeason& season);
    std::string moveOnPage();
    std::string moveOnPhoneSelector();
    /// The quest's first map that is not complete, across its seasons, if it is open.
    static Ref<BoMap> nextMapOf(const Ref<BoSaga>& quest);
    /// The phone's levels not won yet, on every page of its box.
    static int phoneLevelsLeft();
    static int completePagesOf(const BonusBoxModel& box);
    /// The page that it goes to next, when it aims at bonus pages.
    Ref<BonusPageModel> wantedPage() const;
    std::string tap(double x, double y, std::string what);
    /// Taps the middle of the button when it is on show; empty when it is not.
    std::string tapShown(const Ref<DisplayObject>& button, std::string what);
    /// True once the player has looked at that sight for so long, counting from when it first met it.
    bool waitedOn(const Ref<Object>& sight, double mostMs);
    void note(const std::string& kind);
    void noteLessons(const std::vector<Ref<DialogItem>>& dialogs);

    Driver& _driver;
    std::optional<int> _pagesPerBox;
    /// The game has answered a start without lives with its lives popup, so the player waits for a life.
    bool _refusedForLives = false;
    /// The popup or screen that shows no way on yet, and for how long.
    Weak<Object> _waitingOn;
    double _waitedMs = 0;
    /// The popup that the back key was asked to close.
    Weak<Object> _declinedWithBack;
    std::vector<std::string> _seen;
    std::vector<std::string> _lessons;
    std::deque<std::string> _lastMoves;
    std::vector<std::string> _lessonsSeen;
    std::function<void(const std::string&)> _watcher;
};

}
