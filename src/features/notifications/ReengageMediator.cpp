/*
 * Plans the local notifications that call an absent player back. Entering the map, when the test's
 * parameters allow it, or the developers' cheat leads to schedule(), which picks a daily or a
 * plain plan and a real or compressed clock, then gives the notification manager one request per
 * reminder. The codes are fixed, so each new visit sends the same codes with later dates. A
 * separate static clean-up withdraws listed codes and announces offer slots through the same
 * manager.
 */
#include "features/notifications/ReengageMediator.h"

#include "domain/notifications/MobileLocalNotificationManager.h"
#include "features/map/MapScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Clock.h"

#include <array>

namespace quarrow::inline features {
namespace {

using Manager = MobileLocalNotificationManager;

// Only marked for translation here: the tables keep the untranslated ids, and schedule()
// translates each as it builds the notification.
constexpr const char* STRETCH = N_("Time to stretch your brain: solve a grid now!");
constexpr const char* CROSS = N_("Cross numbers to find shapes on Quarrow!");
constexpr const char* MINUTE = N_("It only takes a minute to solve a grid, let's go now!");

/// The plain plan: each reminder once, then three that repeat from day 10 on.
struct Reminder {
    const char* code;
    int days;
    bool repeats;
    const char* body;
};
// With a month of about thirty days the repeating entries interleave: day 10 returns near day 40,
// day 20 near day 50 and day 30 near day 60, so a reminder falls about every ten days.
constexpr std::array<Reminder, 6> PLAIN_PLAN{{
    {ReengageMediator::REENGAGE_NOTIF_DAILY, 1, false, STRETCH},
    {ReengageMediator::REENGAGE_NOTIF_DAY_THREE, 3, false, CROSS},
    {ReengageMediator::REENGAGE_NOTIF_WEEKLY, 7, false, MINUTE},
    {ReengageMediator::REENGAGE_LOOP_1, 10, true, STRETCH},
    {ReengageMediator::REENGAGE_LOOP_2, 20, true, CROSS},
    {ReengageMediator::REENGAGE_LOOP_3, 30, true, MINUTE},
}};
constexpr int DAILY_PLAN_DAYS = 7;
constexpr std::array<const char*, 3> DAILY_BODIES{STRETCH, CROSS, MINUTE};

/// Codes of earlier versions' repeating reminders, in the order they are withdrawn.
constexpr std::array<const char*, 7> OLD_REPEATING{"rd_006", "rd_007", "rd_008", "rd_001", "rd_6", "rd_7", "rd_8"};

/// The plan's clock: a real one, or the developers' compressed one.
struct PlanClock {
    double day;
    double advance;
    double dailyDay;
    int plainRepeat;
    int dailyRepeat;
};
constexpr double HOUR_MS = 3'600'000;
constexpr double DAY_MS = 86'400'000;
constexpr PlanClock REAL_CLOCK{DAY_MS, HOUR_MS, DAY_MS, Manager::REPEAT_MONTH, Manager::REPEAT_WEEK};
constexpr PlanClock QUICK_CLOCK{2000, 83.33, 60'000.0 / 7, Manager::REPEAT_MINUTE, Manager::REPEAT_MINUTE};

}

std::string ReengageMediator::dailyCode(int day) {
    return "red_" + std::to_string(day);
}

std::string ReengageMediator::offerCode(int packId) {
    return "po_" + std::to_string(packId);
}

void ReengageMediator::cleanUpRepeatingNotifs(const std::optional<std::string>& /*previousVersion*/,
                                              const std::string& /*runningVersion*/,
                                              const std::vector<OfferSlot>& slots) {
    // Its one caller runs at start-up, before the service has started, which drops all of this.
    Manager& manager = Manager::instance();
    for (const char* code : OLD_REPEATING) {
        manager.cancel(code);
    }
    for (int day = 1; day <= DAILY_PLAN_DAYS; ++day) {
        manager.cancel(dailyCode(day));
    }
    // The offers come round every few slots: each later slot replaces the notification of an earlier one.
    for (const OfferSlot& slot : slots) {
        manager.notifyUser(offerCode(slot.packId), Manager::toRepeatNotif(Manager::REPEAT_MONTH, slot.startDate,
                                                                          _(slot.description), _(slot.title)));
    }
}

void ReengageMediator::wire(Wiring& wiring) {
    wiring.handle(GameEvent::ENTER_SCREEN, &ReengageMediator::onEnterScreen);
    wiring.handle(GameEvent::CHEAT_REENGAGE, &ReengageMediator::schedule);
}

void ReengageMediator::onEnterScreen(const EnteredScreens& screens) {
    const auto params = TamselABTests::getAB(TamselABTests::REENGAGE_NOTIF)->valueAs<ReengageNotifParams>();
    if (!params || !params->enabled || !screens) {
        return;
    }
    if (std::ranges::any_of(*screens, [](const Ref<DisplayObject>& screen) { return screen.is<MapScreen>(); })) {
        schedule();
    }
}

void ReengageMediator::schedule() {
    // The cheat comes here directly, past the checks in onEnterScreen(), so the test may hold no
    // parameters; the defaults then choose the plan.
    const ReengageNotifParams params = TamselABTests::getAB(TamselABTests::REENGAGE_NOTIF)
                                           ->valueAs<ReengageNotifParams>()
                                           .value_or(ReengageNotifParams{});
    const PlanClock& clock = settingsContext().QUICK_REENGAGE ? QUICK_CLOCK : REAL_CLOCK;
    const auto now = static_cast<double>(Clock::instance().wallMs());
    const double advance = params.oneHourAdvance ? clock.advance : 0;
    Manager& manager = Manager::instance();

    if (params.daily) {
        for (int day = 1; day <= DAILY_PLAN_DAYS; ++day) {
            // Seven days share three texts in turn: day 1 takes index 0, day 3 index 2, and days 4
            // and 7 index 0 again.
            const char* body = DAILY_BODIES[(day - 1) % DAILY_BODIES.size()];
            // Each of the seven codes repeats weekly on the real clock, which together makes one
            // reminder a day. With the hour's advance, day 1 falls at now + 86,400,000 - 3,600,000
            // ms, that is 23 hours from now.
            manager.notifyUser(dailyCode(day), Manager::toRepeatNotif(clock.dailyRepeat,
                                                                      now + day * clock.dailyDay - advance, _(body)));
        }
        return;
    }
    for (const Reminder& reminder : PLAIN_PLAN) {
        const double date = now + reminder.days * clock.day - advance;
        manager.notifyUser(reminder.code, reminder.repeats
                                              ? Manager::toRepeatNotif(clock.plainRepeat, date, _(reminder.body))
                                              : Manager::toNotif(date, _(reminder.body)));
    }
}

}
