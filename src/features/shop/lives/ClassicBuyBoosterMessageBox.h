#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline domain {
class BoBooster;
class GameModel;
class MobileBuyableItemInfo;
class SessionModel;
}

namespace quarrow::inline ui {
class BankCreditsCounter;
}

namespace quarrow::inline features {

class GameController;

/// The words and picture of a booster on sale: a batch of it in the booster frame.
class BuyBoosterFormater final : public BaseContentFormater {
public:
    BuyBoosterFormater(const Ref<BoBooster>& booster, const Ref<GameModel>& gameModel);

    const Ref<BoBooster>& booster() const { return _booster; }
    const Ref<GameModel>& gm() const { return _gameModel; }
    std::string title() const override;
    std::string description() const override;
    Ref<DisplayObject> picture() override;

protected:
    /// The picture of the batch: "_booster_" of the illustration becomes "_boosterx" and the amount and "_".
    std::string pictureUrl() const;

private:
    void onBatchPictureFailed();

    Ref<BoBooster> _booster;
    Ref<GameModel> _gameModel;
    Ref<Clip> _skin;
    Ref<DisplayObject> _batchPicture;
};

/// Sells a batch of one booster for gems.
class ClassicBuyBoosterMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicBuyBoosterMessageBox(const Ref<BuyBoosterFormater>& formater, bool gridMode);

    /// Sells the booster over the grid in play, which is hidden and paused until no popup is left.
    static void showOverGrid(const Ref<BoBooster>& booster, const Ref<GameModel>& gameModel,
                             const Ref<EventDispatcher>& dispatcher);

    void wire(Wiring& wiring) override;
    void setViewPP(int gems) override;

private:
    void onPreBuildMb() override;
    void onTopToBottomElementsComplete() override;
    double cTextFieldVMarginCheck(const Ref<DisplayObject>& element) const override;
    void onPreBuildButtons() override;
    void onBuy();
    void onBought();

    Ref<BuyBoosterFormater> _bFormater;
    bool _gridMode;
    Ref<MobileBuyableItemInfo> _mBInfo;
    Ref<BankCreditsCounter> _creditsCounter;
    Ref<Sprite> _buyButton;
    Injected<EventDispatcher> _dispatcher;
    Injected<SessionModel> _sessionModel;
    Injected<GameController> _gameController;
};

}
