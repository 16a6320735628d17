#pragma once

#include "domain/store/PromoData.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

/// The picture of a sale with its two captions laid over it, and its texts.
class PromoEventFormater final : public PictoLoaderFormater {
public:
    static constexpr int PICTURE_WIDTH = 444;
    static constexpr int PICTURE_HEIGHT = 250;

    PromoEventFormater(const PromoDisplayData& data, const Callback<>& onClose);

    std::string title() const override { return _data.title; }
    std::string description() const override { return _data.description; }
    /// The picture, with the PromoText overlay on it.
    Ref<DisplayObject> picture() override;

    /// "Up to %1% off" with the discount of the largest gem pack that has a price; empty without one.
    static std::string discountText();

private:
    PromoDisplayData _data;
    Ref<Sprite> _holder;
};

/// Announces a running sale on gems; "Ok" opens the bank.
class ClassicPromoMessageBox final : public ClassicInfoMessageBox {
public:
    /// The end date is not shown.
    ClassicPromoMessageBox(const PromoDisplayData& data, double endDate, const Ref<GameModel>& gameModel);

    void wire(Wiring& wiring) override;

protected:
    Ref<Sprite> instanciateButton(const std::string& caption, const ButtonParams& params, int index) override;

private:
    void onOpenBank();

    Ref<GameModel> _gameModel;
    Injected<EventDispatcher> _dispatcher;
};

}
