#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class OnceChanceOfferDataModel;
}

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline features {

class ISpecialOfferUI;

/// The texts and picture of the current once-chance offer.
class PeriodicOfferFormater final : public PictoLoaderFormater {
public:
    static constexpr int PICTURE_WIDTH = 510;
    static constexpr int PICTURE_HEIGHT = 250;

    explicit PeriodicOfferFormater(const Ref<OnceChanceOfferDataModel>& data);

    std::string title() const override;
    std::string description() const override;

private:
    Ref<OnceChanceOfferDataModel> _data;
};

/// Asks whether the player really turns a special offer down. Its prices may carry character entities.
class ClassicSpecialOfferConfirmMessageBox final : public ClassicInfoMessageBox {
public:
    using ClassicInfoMessageBox::ClassicInfoMessageBox;

protected:
    int cTfWMax() const override { return ClassicInfoMessageBox::cTfWMax() + 2; }
    void updateDescription(const Ref<TextField>& field, const std::string& text) override;
};

/// A special offer's own popup, driven by the offer. Accepting counts as taking the offer before the store answers;
/// closing it asks for a confirmation when the offer wants one.
class ClassicBaseSpecialOfferMessageBox final : public ClassicInfoMessageBox {
public:
    static constexpr double DECLINE_FADE_S = 0.02;

    ClassicBaseSpecialOfferMessageBox(const Ref<Object>& offer, const Ref<BaseContentFormater>& formater);

    bool hide() override;
    bool isCancelled() const { return _isCancelled; }
    const Ref<ClassicInfoMessageBox>& confirmation() const { return _confirmMb; }

private:
    ISpecialOfferUI& offer() const;
    void construct() override;
    void onPreBuildButtons() override;
    void onCloseOffer();
    void onDecline();
    void onBuy();
    void hideConfirmation();
    void onOfferBought();
    void onOfferFailed();
    void onPostBuyProcessMBRemoved(const MessageBoxManagerEvent& event);
    void stopListening();

    Ref<Object> _offer;
    Ref<ClassicInfoMessageBox> _confirmMb;
    bool _isCancelled = true;
    bool _offerFailed = false;
};

}
