#pragma once

#include "domain/persistence/CanvasUserInfo.h"

namespace quarrow::inline domain {

/// What TutorialState needs of the tutorial engine.
class IFirstUseEngine {
public:
    virtual ~IFirstUseEngine() = default;

    /// The results recorded in the first season of a quest; in the phone layout, its bonus spots.
    virtual int questLevel(int sagaId) const = 0;
    /// Whether a script runs or waits to start.
    virtual bool active() const = 0;
    virtual void tutoLayerToForeground() = 0;
};

/// Where a new player stands in the first-use period, during which lives, gems and offers are held back.
class TutorialState {
public:
    static constexpr int PP_TUTO_AVAILABLE = CanvasUserInfo::PP_TUTO_AVAILABLE;
    static constexpr int PP_TUTO_DONE = CanvasUserInfo::PP_TUTO_DONE;

    /// Written by the tutorial engine alone.
    struct Facts {
        Weak<IFirstUseEngine> engine;
        Weak<CanvasUserInfo> userInfo;
        bool fuePendingOutOfHP = false;
        bool ppTutoStarted = false;
        /// Whole days; -1 while unknown.
        int accountAge = -1;
    };
    static Facts& facts();

    /// The first-use period is over.
    static bool EoFUE();
    static bool EoFUEFinished() { return EoFUE() && !fuePendingOutOfHP(); }
    /// The first-use period still governs the lives.
    static bool fueControlHeavy();
    /// On the phone, the first-use period ended before its last level, which only the out-of-lives lesson does.
    static bool phoneFirstUseEndedEarly();

    /// The out-of-lives tutorial.
    static bool isOOHPTutoDone();
    static bool fuePendingOutOfHP() { return facts().fuePendingOutOfHP; }

    /// The gems tutorial.
    static bool ppTutoRequired();
    static bool ppTutoStarted() { return facts().ppTutoStarted; }
    static bool ppTutoDone();
    /// Only ever raises the stored stage.
    static void updatePpTutoStateTo(int stage);

    static bool isActive();
    static void toForeGround();
};

}
