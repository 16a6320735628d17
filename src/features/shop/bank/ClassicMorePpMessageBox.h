#pragma once

#include "domain/analytics/LogEvent.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline ui {
class BankCreditsCounter;
class ScreenController;
}

namespace quarrow::inline features {

class BaseRow;
class PpOfferProvider;
class SpecialRow;
class TabsContainer;

/// The request for "tbank", around the adapter that the gem counters and the purchase queue send.
class SmartMorePpRequest final : public SmartTamselMessageBoxFormater {
public:
    explicit SmartMorePpRequest(SmartMorePpAdapter adapter);

    const SmartMorePpAdapter adapter;
};

/// The bank's own words.
class MorePpFormater final : public BaseContentFormater {
public:
    explicit MorePpFormater(int requiredPp = 0) : _requiredPp(requiredPp) {}

    std::string title() const override;
    std::string description() const override;

private:
    int _requiredPp;
};

/// The gem bank: the balance over a column of gem packs, bought from the platform store. During the gems tutorial it
/// holds the free gift, and cannot be closed until that is taken.
class ClassicMorePpMessageBox final : public ClassicInfoMessageBox {
public:
    /// Where the bank was opened from, set by its openers and read by the line-up and by analytics.
    static constexpr unsigned CONTEXT_LIFE_PURCHASE = 0;
    static constexpr unsigned CONTEXT_MAP = 1;
    static constexpr unsigned CONTEXT_GRID = 2;
    static constexpr unsigned CONTEXT_BOOSTER_GRID = 3;
    static constexpr unsigned CONTEXT_BOOSTER_MAP = 4;
    static constexpr unsigned CONTEXT_EARLY_UNLOCK = 5;
    static constexpr unsigned CONTEXT_GATING = 6;
    static constexpr unsigned CONTEXT_GATING_EARLY_UNLOCK = 7;
    static constexpr unsigned CONTEXT_CONTINUE = 8;
    static constexpr unsigned CONTEXT_START_STEP = 9;

    static unsigned& context();

    explicit ClassicMorePpMessageBox(const SmartMorePpAdapter& params);

    void wire(Wiring& wiring) override;
    /// On queue 2, whatever is asked.
    bool display(int queueId = 0) override;
    /// Forgets the good that waited for gems; refused while the gift is shown.
    bool hide() override;
    void setViewPP(int gems) override;
    void dispose() override;
    /// Also "tutoRow" and "starterGemRow", where the gems lessons point.
    Ref<Object> element(std::string_view name) const override;

    Ref<SpecialRow> tutoRow;
    Ref<BaseRow> starterGemRow;

private:
    static constexpr double TUTO_ROW_DELAY_MS = 100;

    void construct() override;
    void onPostConstruct();
    void onProviderRefreshed();
    void onPriceCovered();
    void sayNothingIsLacking();
    void viewHp(int lives);
    void dropStarterGems();
    void startTutoTimer();
    void onTutoTimer();
    void onPreBuildMb() override;
    void onTopToBottomElementsComplete() override;
    double cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const override;
    void onStealthed() override;
    void onRemoved();
    std::string screenName() const;
    BankActionLogParam logParam() const;

    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Injected<ScreenController> _screenController;
    Ref<TabsContainer> _tabs;
    Ref<PpOfferProvider> _provider;
    Ref<Clip> _paymentNote;
    Ref<BankCreditsCounter> _creditsCounter;
    int _requiredPp;
    int _currentPp;
    bool _isGridMode;
    /// Over the lives popup, for want of the gems of its price.
    bool _openedForLives = false;
    bool _tutoWasVisible = false;
    Ref<OneShotTimer> _tutoTimer;
};

}
