#pragma once

namespace quarrow::inline lumo {

/// How a load is retried, ranked and reported.
struct LoaderPreset {
    enum Matter { MATTER_CRITICAL, MATTER_IMPORTANT, MATTER_SKIPPABLE };

    /// The ranks of the queue; a lower one is served first.
    static constexpr int PRIORITY_WS = 0;
    static constexpr int PRIORITY_NORMAL = 1;
    static constexpr int PRIORITY_BACKGROUND = 2;

    static constexpr int DEFAULT_RETRY_COUNT = 1;
    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr double DEFAULT_TIMEOUT = 30'000;

    Matter matter = MATTER_CRITICAL;
    /// The number of tries, the first included.
    int retryCount = DEFAULT_RETRY_COUNT;
    int priority = PRIORITY_NORMAL;
    /// A failure is logged as non-blocking, instead of being shown and thrown.
    bool allowError = false;
    /// A failure is not logged.
    bool silentError = false;
    /// Milliseconds without progress.
    double timeout = DEFAULT_TIMEOUT;

    constexpr bool displayError() const { return !allowError; }

    static constexpr LoaderPreset getCriticalDefault() { return {}; }
    static constexpr LoaderPreset getCriticalBackground() { return {.priority = PRIORITY_BACKGROUND}; }
    static constexpr LoaderPreset getSkippableAllowError() { return {.matter = MATTER_SKIPPABLE, .allowError = true}; }

    // Calls to the game's server.
    static constexpr LoaderPreset getWSDefault(int tries = MAX_RETRY_COUNT) {
        return {.matter = MATTER_IMPORTANT, .retryCount = tries, .priority = PRIORITY_WS};
    }
    static constexpr LoaderPreset getWSSkippable() {
        return {.matter = MATTER_SKIPPABLE, .priority = PRIORITY_WS, .allowError = true};
    }
    static constexpr LoaderPreset getWSNoErrorHandler(int tries = DEFAULT_RETRY_COUNT) {
        return {.matter = MATTER_IMPORTANT,
                .retryCount = tries,
                .priority = PRIORITY_WS,
                .allowError = true,
                .silentError = true};
    }

    // Calls to the social network.
    static constexpr LoaderPreset getGAPIDefault() {
        return {.matter = MATTER_IMPORTANT, .retryCount = MAX_RETRY_COUNT, .allowError = true};
    }
    static constexpr LoaderPreset getGAPISkippable() {
        return {.matter = MATTER_SKIPPABLE, .retryCount = MAX_RETRY_COUNT, .allowError = true, .silentError = true};
    }
};

}
