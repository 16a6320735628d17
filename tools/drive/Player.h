#pragma once

#include "platform/core/Object.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quarrow::inline domain {
class BoMap;
class BoSaga;
}

namespace quarrow::inline features {
class DialogItem;
}

namespace quarrow::inline drive {

class Driver;
struct Look;

/// Plays on as a patient player would, by touches alone: it looks at what the screen offers, and takes the way on
/// that it asks for. It declines purchases and the legendary quest's pitch.
class Player {
public:
    explicit Player(Driver& driver) : _driver(driver) {}

    /// Until that many new steps or spots are won, or none is left. Returns those won; throws DriveError, saying
    /// where, when nothing it does helps for a while.
    int play(int steps);
    /// The same, stopping early, between two moves, once the condition holds.
    int playUntil(int steps, const std::function<bool()>& stop);

    enum class Place {
        /// A map, with no popup over it.
        Map,
        /// A grid ready for play, with no popup over it.
        Grid,
        /// Any popup.
        Popup
    };

    /// Plays on until it is there; throws DriveError as play() does.
    void reach(Place place);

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
    /// The map to go on with: the main quest's, then the legendary quest's once that is open; none when every map
    /// that the quests open without a purchase or a wait is complete.
    static Ref<BoMap> nextMap();
    /// No step is left that the quests would open without a purchase or a wait.
    static bool noneLeft();
    /// Out of lives, with nothing on the screen to answer.
    static bool mustWaitForALife();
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
    std::string moveOnGrid(const Look& look);
    std::string moveOnStartScreen(const Look& look);
    std::string moveOnMap();
    std::string moveOnSelector();
    std::string moveOnPage();
    std::string moveOnPhoneSelector();
    /// The quest's first map that is not complete, across its seasons, if it is open.
    static Ref<BoMap> nextMapOf(const Ref<BoSaga>& quest);
    /// The phone's levels not won yet, on every page of its box.
    static int phoneLevelsLeft();
    std::string tap(double x, double y, std::string what);
    /// True once the player has looked at that sight for so long, counting from when it first met it.
    bool waitedOn(const Ref<Object>& sight, double mostMs);
    void note(const std::string& kind);
    void noteLessons(const std::vector<Ref<DialogItem>>& dialogs);

    Driver& _driver;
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
