#pragma once

#include "lumo/context/events/ScreenEvents.h"
#include "platform/inject/Injected.h"
#include "platform/inject/Wiring.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline features {

/// Keeps the reminders that bring a lapsed player back counting from the last entry to the map, and, at a change of
/// version, replaces the reminders of earlier versions with those of the coming once-chance offers.
class ReengageMediator final : public Object {
public:
    /// A coming slot of the once-chance offers. Texts are untranslated message ids; the date is in epoch ms.
    struct OfferSlot {
        int packId = 0;
        double startDate = 0;
        std::string title;
        std::string description;
    };

    static constexpr const char* REENGAGE_NOTIF_DAILY = "rd_3";
    static constexpr const char* REENGAGE_NOTIF_DAY_THREE = "rd_4";
    static constexpr const char* REENGAGE_NOTIF_WEEKLY = "rd_5";
    static constexpr const char* REENGAGE_LOOP_1 = "rd_6";
    static constexpr const char* REENGAGE_LOOP_2 = "rd_7";
    static constexpr const char* REENGAGE_LOOP_3 = "rd_8";
    /// "red_1" to "red_7".
    static std::string dailyCode(int day);
    static std::string offerCode(int packId);

    /// At the first run of a new version: withdraws earlier versions' reminders and announces the coming offers.
    static void cleanUpRepeatingNotifs(const std::optional<std::string>& previousVersion,
                                       const std::string& runningVersion, const std::vector<OfferSlot>& slots);

    void wire(Wiring& wiring) override;

private:
    void onEnterScreen(const EnteredScreens& screens);
    /// Rebuilds the whole plan from now.
    void schedule();
};

}
