#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "features/phone/SmartGridStarsModel.h"
#include "lumo/utils/ElementTable.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "ui/widgets/PictoButton.h"
#include "ui/widgets/SagaButton.h"

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

class SmartGameModel;

/// The phone's text button: the base button's invisible frame, with a label of its own size and face.
class SmartSagaButton final : public SagaButton {
public:
    SmartSagaButton(std::string text, double width = 180, std::string type = TYPE_GREEN, int customTextSize = -1,
                    std::string customFont = "")
        : SagaButton(std::move(text), width, std::move(type)),
          _customSize(customTextSize),
          _customFont(std::move(customFont)) {}

protected:
    void applyMobileOverrides() override;

private:
    int _customSize;
    std::string _customFont;
};

/// One of the three stars of the phone's bar, which fades as the grid's mistakes take it away.
class SmartGridStar final : public Sprite {
public:
    SmartGridStar(int index, const Ref<SmartGridStarsModel>& model) : _index(index), _model(model) {}

    /// The star's opacity for the model's stars.
    static double alphaFor(int index, int stars, double lastStarAlpha);
    void dispose() override;

private:
    void construct() override;
    void onChange();

    int _index;
    Weak<SmartGridStarsModel> _model;
};

/// A booster's slot in the phone's booster overlay: its buttons to use and to buy it, and its count.
class SmartGridBooster final : public Object {
public:
    static constexpr int TYPE_SCATTER = 16, TYPE_COLUMN = 77, TYPE_ROW = 74, TYPE_SQUARE = 78, TYPE_HK = 15,
                         TYPE_SHIELD = 76;

    SmartGridBooster(int boosterId, const Ref<Sprite>& layer) : _boosterId(boosterId), _layer(layer) {}

    void setAvailableAmount(int amount);
    void setLocked();
    /// Puts the slot, its buttons and its count where the stage's present height places them.
    void fitStage();

    const Ref<BaseItemInfo>& boBooster() const { return _boBooster; }
    const Ref<PictoButton>& useButton() const { return _useButton; }
    const Ref<PictoButton>& buyButton() const { return _buyButton; }
    const Ref<PictoButton>& disBuyButton() const { return _disBuyButton; }
    /// What the tutorial points at.
    Ref<PictoButton> hitZone() const { return _useButton->parent() ? _useButton : _buyButton; }

private:
    void construct() override;

    int _boosterId;
    Weak<Sprite> _layer;
    Ref<BaseItemInfo> _boBooster;
    Point _at;
    Ref<Image> _slot;
    Ref<PictoButton> _useButton;
    Ref<PictoButton> _buyButton;
    Ref<PictoButton> _disBuyButton;
    Ref<Image> _counterFrame;
    Ref<DisplayObject> _count;
};

/// The bottom bar of the phone's grid screen: the three stars over a frosted band, and the boosters button with its
/// full-screen overlay of booster slots. The tutorial finds "boostersButton" on it.
class SmartBoostersView final : public Sprite, public ElementTable {
public:
    static constexpr EventType<> EVENT_BOOSTER_TOGGLE{"evBoosterToggle"};
    static constexpr EventType<> EVENT_BOOSTER_VALIDATE{"evBoosterValidate"};
    static constexpr double BAR_HEIGHT = 111;

    SmartBoostersView(const Ref<ScreenController>& screenController, const Ref<SmartGameModel>& gameModel)
        : _screenController(screenController), _gameModel(gameModel) {
        expose("boostersButton", _boostersButton);
    }

    void initUI();
    /// Lays the bar and the overlay out again for the stage's new height: what stands on the bar keeps to the stage's
    /// bottom, the slots to its middle, and the overlay covers it.
    void relayout();
    void displayValidateButton();
    void displayBoosterMessage(const std::string& message, bool autoClose = false);
    void hideBoosters() { closeOverlay(); }
    void forceUntoggled() { closeOverlay(); }
    bool isToggled() const { return _boosterLayer && _isBoosterLayerVisible; }
    bool isBoosterLayerVisible() const { return _isBoosterLayerVisible; }

    /// None for an id without a slot.
    Ref<SmartGridBooster> getBoosterViewById(int id) const;
    Ref<SmartGridBooster> scatterBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_SCATTER); }
    Ref<SmartGridBooster> columnBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_COLUMN); }
    Ref<SmartGridBooster> rowBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_ROW); }
    Ref<SmartGridBooster> squareBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_SQUARE); }
    Ref<SmartGridBooster> hkBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_HK); }
    Ref<SmartGridBooster> shieldBooster() const { return getBoosterViewById(SmartGridBooster::TYPE_SHIELD); }
    const std::vector<Ref<SmartGridBooster>>& allBoosters() const { return _allBoosters; }
    const Ref<Quad>& bottomBar() const { return _bottomBar; }
    const Ref<Sprite>& boosterLayer() const { return _boosterLayer; }
    const Ref<PictoButton>& boostersButton() const { return _boostersButton; }
    const std::array<Ref<SmartGridStar>, 3>& stars() const { return _stars; }
    const Ref<SmartSagaButton>& validateButton() const { return _validate; }

    void dispose() override;

private:
    void construct() override;
    void toggle();
    void closeOverlay();
    void onValidate();
    void onDisplayScreen();
    void onBlurReset();

    Weak<ScreenController> _screenController;
    Weak<SmartGameModel> _gameModel;
    Ref<Image> _blurredStrip;
    Ref<Quad> _bottomBar;
    std::array<Ref<SmartGridStar>, 3> _stars;
    Ref<Sprite> _boosterLayer = make<Sprite>();
    Ref<Quad> _overlayShade;
    Ref<Shape> _buttonDisc;
    /// The stage height that the bar was laid out for.
    double _laidOutFor = 0;
    Ref<PictoButton> _boostersButton;
    std::vector<Ref<SmartGridBooster>> _allBoosters;
    Ref<SmartSagaButton> _validate;
    Ref<DisplayObject> _message;
    Ref<Quad> _lockLayer;
    bool _isBoosterLayerVisible = false;
};

}
