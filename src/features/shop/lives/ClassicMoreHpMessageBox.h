#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class BoHealthKit;
class MobileBuyableItemInfo;
class SessionModel;
}

namespace quarrow::inline ui {
class BankCreditsCounter;
}

namespace quarrow::inline features {

/// The words and picture of the lives popup, by the lives that the player has.
class MoreHpFormater final : public PictoLoaderFormater {
public:
    static constexpr std::string_view EXT_FNAME = "mb_42";

    MoreHpFormater(const Ref<BoHealthKit>& kit, int hp, int maxHp);

    std::string title() const override;
    std::string description() const override;
    bool closeOnButtonTrigger() const override { return false; }
    /// The kit's picture for the lives that the player has, the default one at full lives.
    Ref<DisplayObject> picture() override;

private:
    Ref<BoHealthKit> _kit;
    int _hp;
    int _maxHp;
    Ref<DisplayObject> _kitPicture;
};

/// Sells a health kit that fills up the missing lives, for gems.
class ClassicMoreHpMessageBox final : public ClassicInfoMessageBox {
public:
    static constexpr int AC_CLOSE = 0;
    static constexpr int AC_ASK = 1;
    static constexpr int AC_BUY = 2;

    /// The first argument is there for the friends' lives of the web edition, which nobody passes.
    static Ref<ClassicMoreHpMessageBox> createandDisplay(const Ref<Object>& friendSelectorController, bool fromRetry,
                                                         int hp, int maxHp);

    ClassicMoreHpMessageBox(bool fromRetry, int hp, int maxHp);

    void wire(Wiring& wiring) override;
    void setViewPP(int gems) override;
    void viewHp(int lives);
    /// Opened from a retry, any way of closing it but its own purchase gives the grid up, once.
    bool hide() override;

    const Ref<MobileBuyableItemInfo>& mbInfo() const { return _mbInfo; }
    int currentAction() const { return _currentAction; }
    /// The lives lesson points at "tutoButton", the refill's button, when there is one.
    Ref<Object> element(std::string_view name) const override {
        return name == "tutoButton" ? Ref<Object>(_buyButton) : ClassicInfoMessageBox::element(name);
    }

private:
    void onDisplaying() override;
    void onPreBuildMb() override;
    void onTopToBottomElementsComplete() override;
    double cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const override;
    void onPostBuildButtons() override;
    void closedGiveUp();
    void onBuy();
    void onBought();
    void giveUp();

    bool _fromRetry;
    int _hp;
    int _maxHp;
    Ref<BoHealthKit> _healthKit;
    Ref<MobileBuyableItemInfo> _mbInfo;
    Ref<BankCreditsCounter> _creditsCounter;
    Ref<Sprite> _buyButton;
    int _currentAction = AC_CLOSE;
    bool _bought = false;
    bool _gaveUp = false;
    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
};

}
