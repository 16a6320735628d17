#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace quarrow::inline lumo {

/// One named stretch of the start-up progress. The error steps cover none.
class LoadingStep {
public:
    static constexpr double NO_RANGE = std::numeric_limits<double>::quiet_NaN();

    explicit LoadingStep(std::string_view stepName, double start = NO_RANGE, double end = NO_RANGE)
        : name(stepName), from(start), to(end) {}

    bool complete() const { return _progress == 1; }
    double globalProgress() const { return from + _progress * (to - from); }
    /// Progress never goes back; more than 1 is refused with a warning.
    void setCurrentProgress(double progress);

    const std::string_view name;
    const double from;
    const double to;

private:
    double _progress = 0;
};

/// Follows the start-up for a loading bar and for the hosting web page, where there are any.
class LoadingTracker {
public:
    using Step = LoadingStep LoadingTracker::*;

    static LoadingTracker& instance();

    /// As in `LoadingTracker::track(&LoadingTracker::STEP_UI_INIT)`.
    static void track(Step step, double progress = 1);

    LoadingStep STEP_SWF_LOADING{"swf_loading", 0, 0.75};
    LoadingStep STEP_ENGINE_INIT{"engine_init", 0.75, 0.75};
    LoadingStep STEP_SYNCDATA_LOADING{"syncdata_loading", 0.75, 0.8};
    LoadingStep STEP_UI_INIT{"ui_init", 0.8, 0.8};
    LoadingStep STEP_SYNCHRO_LOADING{"synchro_loading", 0.8, 0.85};
    LoadingStep STEP_ATLAS_LOADING{"atlas_loading", 0.85, 1};
    LoadingStep STEP_ERROR{"swf_error"};
    LoadingStep STEP_BLOCKING_ERROR{"swf_blocking_error"};

    bool loading = true;
    /// Gets the overall progress, from 0 to 1.
    Callback<double> progressListener;
    /// Calls a function of the hosting page, by name, with a step's name and its percentage.
    Callback<std::string_view, std::string_view, int> hostPage;

private:
    void reportToHostPage(const LoadingStep& step, int percent);

    std::int64_t _lastReportMs = 0;
};

}
