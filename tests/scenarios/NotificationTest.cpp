/*
 * Checks which local notifications the game leaves pending: re-engagement reminders on entering
 * the map, offers after a change of version and the refill of spent lives. The fixture launches a
 * settled player with full lives, moves between the start screen and the map, and reads the
 * pending notifications by code. Fire dates are compared with the wall clock in milliseconds, with
 * a few seconds of tolerance for the time that screens take.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "features/map/MapScreen.h"
#include "features/notifications/ReengageMediator.h"
#include "features/play/GameController.h"
#include "features/start/StartScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "platform/core/Clock.h"
#include "platform/device/PendingNotifications.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Milliseconds, the unit that now(), fireDate and advance share.
constexpr double HOUR = 3'600'000;
constexpr double DAY = 24 * HOUR;

// A scenario calls launchPlayer once per launch, then enterMap each time it needs a new entry to
// the map.
class NotificationTest : public Scenario {
protected:
    // Returns a copy, so a result kept in a local stays as it was while the game goes on
    // scheduling.
    static std::map<std::string, Notification> pending() { return PendingNotifications::instance().pending(); }
    /// The re-engagement reminders among them.
    static std::map<std::string, Notification> reminders() {
        std::map<std::string, Notification> found;
        for (const auto& [code, notification] : pending()) {
            // Selecting by prefix leaves out the refill ("fullhp") and the offers ("po_"), which
            // may be pending at the same time.
            if (code.starts_with("rd_") || code.starts_with("red_")) {
                found.emplace(code, notification);
            }
        }
        return found;
    }
    static double now() { return static_cast<double>(Clock::instance().wallMs()); }
    static bool onMap() {
        const Ref<ScreenController> screens = ScreenController::current();
        // False while there is no controller yet, so it can be polled at any time.
        return screens && screens->getScreenOfType<MapScreen>();
    }

    /// Launches a player who has won a few steps, and waits until the start screen has settled.
    void launchPlayer() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil(
            [] { return ScreenController::current() && ScreenController::current()->getScreenOfType<StartScreen>(); }));
        game().advance(3000);
        presetStepsWon(*bean<ProgressController>("progressController"), 4);
        finishFirstUse();
        const Ref<HpModel> lives = bean<HpModel>("hpModel");
        // Tops the lives up by exactly what is missing, so no refill reminder is due at the start.
        lives->winHp(lives->hpMaxGD() - lives->hp());
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
    }

    // Only asks for the map: the screen comes later, and callers wait with onMap.
    static void goToMap() {
        const auto progress = bean<ProgressController>("progressController");
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(bean<GameModel>("gameModel")->currentSaga()));
    }

    /// Enters the map and returns the moment of entry.
    double enterMap() {
        // A player already on the map is taken to the start screen first. Otherwise the wait for
        // onMap would end at once, without a new entry.
        if (onMap()) {
            bean<GameController>("gameController")->goToStartScreen();
            // A plain EXPECT, because the fatal assertions cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(game().advanceUntil([] { return !onMap(); }));
        }
        goToMap();
        // Taken after the request and before the wait, so the moment is slightly early. The 5000
        // ms of tolerance in the tests make up for that.
        const double before = now();
        EXPECT_TRUE(game().advanceUntil(onMap));
        return before;
    }
};

TEST_F(NotificationTest, EachEntryToTheMapPushesTheRemindersForward) {
    launchPlayer();
    EXPECT_THAT(reminders(), IsEmpty());
    goToMap();
    ASSERT_TRUE(game().advanceUntil(onMap));
    // Sets the two entries an hour apart, far more than the tolerance, so dates still counted from
    // the first would fail.
    game().advance(HOUR);

    const double entered = enterMap();
    const auto planned = reminders();
    // The map is ordered by code, so this checks both the codes and that there are no others.
    ASSERT_THAT(planned, ElementsAre(Key("rd_3"), Key("rd_4"), Key("rd_5"), Key("rd_6"), Key("rd_7"), Key("rd_8")));
    const struct {
        const char* code;
        int days;
        int repeat;
        const char* body;
    } plan[] = {{"rd_3", 1, 0, "Time to stretch your brain: solve a grid now!"},
                {"rd_4", 3, 0, "Cross numbers to find shapes on Quarrow!"},
                {"rd_5", 7, 0, "It only takes a minute to solve a grid, let's go now!"},
                {"rd_6", 10, 8, "Time to stretch your brain: solve a grid now!"},
                {"rd_7", 20, 8, "Cross numbers to find shapes on Quarrow!"},
                {"rd_8", 30, 8, "It only takes a minute to solve a grid, let's go now!"}};
    for (const auto& [code, days, repeat, body] : plan) {
        SCOPED_TRACE(code);
        const Notification& reminder = planned.at(code);
        // Counted from the second entry, not from the first an hour before.
        EXPECT_NEAR(reminder.fireDate, entered + days * DAY, 5000);
        EXPECT_EQ(reminder.repeatInterval, repeat);
        EXPECT_EQ(reminder.body, body);
        EXPECT_EQ(reminder.title, "Quarrow");
        // The action data carries an interval for the three repeating reminders and none for the
        // three that fire once.
        EXPECT_EQ(reminder.actionData->interval.has_value(), repeat != 0);
    }
}

TEST_F(NotificationTest, TheLettersOfTheTestChooseThePlan) {
    // Per letter: the codes expected, the repeat value of the last one and how much earlier than a
    // full day the first one fires. With "c" rd_3 is due 23 hours after entry, with "d" red_1
    // after 24.
    const struct {
        const char* letter;
        std::vector<std::string> codes;
        int repeat;
        double advance;
    } letters[] = {{"a", {}, 0, 0},
                   {"c", {"rd_3", "rd_4", "rd_5", "rd_6", "rd_7", "rd_8"}, 8, HOUR},
                   {"d", {"red_1", "red_2", "red_3", "red_4", "red_5", "red_6", "red_7"}, 8192, 0},
                   {"e", {"red_1", "red_2", "red_3", "red_4", "red_5", "red_6", "red_7"}, 8192, HOUR}};
    for (const auto& [letter, codes, repeat, advance] : letters) {
        SCOPED_TRACE(letter);
        // Each letter gets a fresh start, so no reminders are left from the pass before.
        useOptions(Driver::defaults());
        launchPlayer();
        // Overridden after the launch but before the entry to the map, since that entry plans the
        // reminders.
        TamselABTests::getAB(TamselABTests::REENGAGE_NOTIF)->overrideCondition(letter);
        const double entered = enterMap();
        const auto planned = reminders();
        std::vector<std::string> scheduled;
        scheduled.reserve(planned.size());
        // The keys come out in sorted order, the order in which the expected codes are listed.
        for (const auto& [code, notification] : planned) {
            scheduled.push_back(code);
        }
        EXPECT_EQ(scheduled, codes);
        // Letter "a" plans nothing, and front() or back() must not be called on an empty vector.
        if (!codes.empty()) {
            EXPECT_NEAR(planned.at(codes.front()).fireDate, entered + DAY - advance, 5000);
            EXPECT_EQ(planned.at(codes.back()).repeatInterval, repeat);
        }
        if (repeat == 8192) {
            EXPECT_EQ(planned.at("red_5").body, "Cross numbers to find shapes on Quarrow!");
            EXPECT_EQ(planned.at("red_7").body, "Time to stretch your brain: solve a grid now!");
        }
    }
}

TEST_F(NotificationTest, AChangeOfVersionAtStartUpComesBeforeTheServiceAndChangesNothing) {
    const Json oldReminder{{"fireDate", 1.0}, {"repeatInterval", 8}, {"body", "old"}};
    // Stored before the launch, so the reminder is already pending when the game starts.
    game().put("notifications", "rd_001", oldReminder);
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return settingsContext().mobileLibInitDispatched; }));
    game().advance(1000);
    // The old reminder is still there: the attempt to cancel it came before the library was ready
    // and left just the journal line looked for next.
    EXPECT_THAT(pending(), ElementsAre(Key("rd_001")));
    EXPECT_NE(std::ranges::find(game().journal().lines, "MobileLocalNotificationManager::cancel(): lib not available!"),
              game().journal().lines.end());
    game().takeJournal();
}

TEST_F(NotificationTest, AChangeOfVersionWithdrawsOldRemindersAndAnnouncesEachOfferAtItsLastSlot) {
    const Json oldReminder{{"fireDate", 1.0}, {"repeatInterval", 8}, {"body", "old"}};
    // One code of each kind, "rd_" with a short number, "red_" and the longer "rd_001", all of
    // which must be gone at the end.
    for (const char* code : {"rd_6", "red_3", "rd_001"}) {
        game().put("notifications", code, oldReminder);
    }
    launchPlayer();
    // The cancelling below takes effect only once the library is ready, unlike in the test before.
    ASSERT_TRUE(settingsContext().mobileLibInitDispatched);

    // An offer lasts one slot; the five come round again after five slots.
    const int packs[] = {9, 14, 17, 15, 11};
    const double slot = 3 * DAY;
    const double start = now() + DAY;
    constexpr int SLOTS = 10;
    std::vector<ReengageMediator::OfferSlot> slots;
    slots.reserve(SLOTS);
    for (int index = 0; index < SLOTS; ++index) {
        // The packs repeat after five, so slots 0 and 5 both offer pack 9, and each pack has two
        // slots among the ten.
        slots.push_back({packs[index % 5], start + index * slot, "Offer title", "Offer description"});
    }
    ReengageMediator::cleanUpRepeatingNotifs("0.9", "1.0.0", slots);

    const auto scheduled = pending();
    // Two slots per pack still give one notification each. The keys are sorted as text, which puts
    // "po_9" after "po_17".
    EXPECT_THAT(scheduled, ElementsAre(Key("po_11"), Key("po_14"), Key("po_15"), Key("po_17"), Key("po_9")));
    for (int index = 0; index < 5; ++index) {
        const Notification& offer = scheduled.at("po_" + std::to_string(packs[index]));
        // The second and last slot of the pack counts: pack 9 fires 15 days after start, pack 11,
        // at index 4, 27 days after.
        EXPECT_EQ(offer.fireDate, start + (index + 5) * slot);
        EXPECT_EQ(offer.repeatInterval, 8);
        EXPECT_EQ(offer.title, "Offer title");
        EXPECT_EQ(offer.body, "Offer description");
    }
}

TEST_F(NotificationTest, SpentLivesBookTheirRefill) {
    launchPlayer();
    const Ref<HpModel> lives = bean<HpModel>("hpModel");
    ASSERT_EQ(lives->hp(), lives->hpMaxGD());
    // Entering the map with full lives must not book a refill, which the next check confirms.
    enterMap();
    EXPECT_FALSE(pending().contains("fullhp"));

    // Four steps are won, indexes 0 to 3, so index 4 is the one the player can start next.
    // Starting it costs a life.
    bean<GameController>("gameController")->goToStep(4);
    ASSERT_TRUE(game().advanceUntil([&] { return lives->hp() < lives->hpMaxGD(); }));
    const double spent = now();
    game().advance(1000);
    ASSERT_TRUE(pending().contains("fullhp"));
    const Notification refill = pending().at("fullhp");
    // nextFullHp() is in seconds and is scaled to milliseconds. It is read about a second after
    // the life was spent, which the tolerance of 2000 covers.
    EXPECT_NEAR(refill.fireDate, spent + lives->nextFullHp() * 1000.0, 2000);
    EXPECT_EQ(refill.body, "Your energy is full, it's time to have fun!");
    EXPECT_EQ(refill.repeatInterval, 0);

    // Back at the cap, the booked reminder has to be withdrawn and not merely left to fire.
    lives->winHp(lives->hpMaxGD() - lives->hp());
    game().advance(1000);
    EXPECT_FALSE(pending().contains("fullhp")) << "lives at the cap need no reminder";
}

}
}
