#pragma once

#include "features/ads/IAdsProvider.h"
#include "lumo/context/events/GridEvents.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline platform {
class LocalStore;
}

namespace quarrow::inline domain {
class BoContinue;
class GameModel;
class SessionModel;
}

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline features {

/// The button that carries a rewarded continue into the lose popup. It has no behaviour of its own.
class VideoContinueButton final : public Sprite {
public:
    explicit VideoContinueButton(const Ref<BoContinue>& continueItem) : item(continueItem) {}

    /// What the video grants; may be empty.
    const Ref<BoContinue> item;
};

/// Counts the ended steps of the run, and says when the end-of-step interstitial is due.
class StatusTracker {
public:
    static constexpr int IMAGE = 0;
    static constexpr int VIDEO = 1;

    void setModel(const Ref<SessionModel>& model) { _model = model; }

    /// Shorter as more maps are completed.
    int adPeriod() const;
    /// The next counted step end brings the interstitial.
    bool willTrigger() const { return _nstep + 1 >= adPeriod(); }
    bool hasStepTrigger() const { return _nstep >= adPeriod(); }
    void registerStep();
    /// Starts the count again.
    int adType();
    int nstep() const { return _nstep; }

private:
    Weak<SessionModel> _model;
    int _nstep = 0;
};

/// Keeps the rewarded continue to one a day, across runs.
class VideoRewardController {
public:
    static constexpr double DAY_MS = 86'400'000;

    /// Reads the stored countdown; until then every video is allowed and none is counted.
    void open();

    bool allowed() const;
    void notifyUsed();

private:
    Ref<LocalStore> _store;
};

/// Decides when ads show: an interstitial after every so many steps and after some refusals of the starter pack, and
/// a rewarded video that continues a lost grid for free. Nothing shows to a player who is ad-free.
class AdMediator : public Object {
public:
    static constexpr int STEP_END = 0;
    static constexpr int STARTER_PACK = 1;
    static constexpr int FREE_CONTINUE = 2;
    /// Refusals of the starter pack between two of its interstitials.
    static constexpr int STARTER_PACK_PERIOD = 5;

    AdMediator();
    ~AdMediator() override;

    void wire(Wiring& wiring) override;

    bool isAdAvailable(int zone) const;
    bool isAdAvailableForProvider(int zone, int providerId) const;
    /// An interstitial comes without a finish callback, and withdraws the pending continue.
    void triggerAd(int format, int zone, const Callback<>& finishCallback = {});

    const StatusTracker& status() const { return _status; }
    const std::vector<Ref<IAdsProvider>>& providers() const { return _providers; }
    const Ref<VideoContinueButton>& continueButton() const { return _continueButton; }

private:
    void setUp();
    void buildProviders();
    bool isAdvertisable() const;
    void onGameEnded(const GameEnded& ended);
    void onCancelStartPack();
    void addContinue(LoseType loseType);
    void onMessageboxAdded(const MessageBoxManagerEvent& event);
    void onLaunchVideo();
    void onVideoFinished();
    void clearRewardHandler();
    void onBackground();
    void onForeground();

    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Injected<GameModel> _gameModel;
    std::vector<Ref<IAdsProvider>> _providers;
    int _starterPackCounter = 0;
    Ref<VideoContinueButton> _continueButton;
    StatusTracker _status;
    VideoRewardController _rewardController;
};

}
