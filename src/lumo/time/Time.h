#pragma once

#include "lumo/i18n/Translate.h"
#include "platform/core/Object.h"

#include <array>
#include <cstdint>
#include <limits>

namespace quarrow::inline lumo {

/// The game's "now". It stands still between frames, and reads the device's date only once, so that changing the date
/// during a run gains nothing.
class Time final : public Object {
public:
    /// Untranslated; index 0 is January.
    static constexpr std::array monthLabels{N_("January"),   N_("February"), N_("March"),    N_("April"),
                                            N_("May"),       N_("June"),     N_("July"),     N_("August"),
                                            N_("September"), N_("October"),  N_("November"), N_("December")};

    static void init();

    /// Milliseconds since the program started; 0 before init().
    static std::int64_t relative();
    /// Seconds since the epoch. It moves by whole seconds but keeps the fraction that it began with; NaN before init().
    static double universal();

    /// Counts on from a server's time stamp, in seconds since the epoch.
    static void updateServerTs(double serverTs);

private:
    friend Maker;
    Time() = default;

    void rebase(double epochSeconds);
    void update();

    std::int64_t _relative = 0;
    double _universal = std::numeric_limits<double>::quiet_NaN();
    /// The epoch second at which the process clock stood at 0.
    double _offset = 0;
};

}
