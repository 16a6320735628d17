#pragma once

#include "ui/widgets/PictoButton.h"
#include "ui/widgets/slots/SlotSelector.h"
#include "ui/widgets/slots/SlotUIParams.h"

namespace quarrow::inline ui {

/// One slot: a button, or while it is current a selected frame between pulsing arrows, with an icon above it.
class SlotView : public Sprite {
public:
    /// A permanent icon shows on every slot, not only the current one.
    SlotView(const Ref<SlotModel>& slotModel, SlotUIParams uiParams, const Ref<DisplayObject>& topIcon = nullptr,
             bool permanentTopIcon = false)
        : _slotModel(slotModel),
          _uiParams(std::move(uiParams)),
          _permanentTopIcon(permanentTopIcon),
          _topIcon(topIcon) {}

    const Ref<SlotModel>& slotModel() const { return _slotModel; }
    virtual void update();

    /// Those of the button, if there is one.
    double width() const override { return _btn ? _btn->width() : Sprite::width(); }
    double height() const override { return _btn ? _btn->height() : Sprite::height(); }

    void dispose() override;

protected:
    void construct() override;
    virtual void setupLayout();

    Ref<SlotModel> _slotModel;
    SlotUIParams _uiParams;
    bool _permanentTopIcon;
    Ref<PictoButton> _btn;
    Ref<Image> _selectedFrame;
    Ref<DisplayObject> _topIcon;
    Ref<PictoButton> _leftArrow;
    Ref<PictoButton> _rightArrow;

private:
    void showPart(const Ref<DisplayObject>& part, bool shown);
    void startPulse();
    void stopPulse();
};

}
