/*
 * Turns the progress of single start-up steps into an overall figure for a listener and throttled
 * messages for the hosting page. Everything goes through track(), which does nothing once loading
 * is false.
 */
#include "lumo/context/LoadingTracker.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

#include <cmath>

namespace quarrow::inline lumo {
namespace {

constexpr std::string_view HOST_FUNCTION = "tm.LoadingTracker.loadingTracking";
constexpr int REPORT_INTERVAL_MS = 500;
constexpr int FULL_PERCENT = 100;

}

void LoadingStep::setCurrentProgress(double progress) {
    if (progress > 1) {
        warning(fmt::format("progress:{} cannot go over 1 :{} => {}", name, _progress, progress), {.noThrow = true});
    } else if (progress > _progress) {
        _progress = progress;
    }
}

LoadingTracker& LoadingTracker::instance() {
    return Runtime::get<LoadingTracker>();
}

void LoadingTracker::track(Step step, double progress) {
    LoadingTracker& tracker = instance();
    if (!tracker.loading) {
        return;
    }
    LoadingStep& tracked = tracker.*step;
    // Must come before setCurrentProgress(): a step that has reached 1 is complete, and its 100
    // percent would then not be sent.
    tracker.reportToHostPage(tracked, toInt32(progress * FULL_PERCENT));
    tracked.setCurrentProgress(progress);
    // A step without a range yields NaN and is kept from the listener. Half of atlas_loading
    // yields 0.85 + 0.5 * 0.15 = 0.925.
    if (!std::isnan(tracked.globalProgress())) {
        tracker.progressListener(tracked.globalProgress());
    }
}

void LoadingTracker::reportToHostPage(const LoadingStep& step, int percent) {
    const std::int64_t now = Clock::instance().processMs();
    if (hostPage && !step.complete() && (percent == FULL_PERCENT || now - _lastReportMs > REPORT_INTERVAL_MS)) {
        hostPage(HOST_FUNCTION, step.name, percent);
        _lastReportMs = now;
    }
}

}
