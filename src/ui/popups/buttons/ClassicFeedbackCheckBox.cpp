#include "ui/popups/buttons/ClassicFeedbackCheckBox.h"

#include "lumo/loader/Classes.h"
#include "ui/popups/buttons/ClassicMbButtonFrames.h"

namespace quarrow::inline ui {
namespace {

constexpr double MARK_X = -20;
/// Between the mark and its label, which starts there instead of being centred on the hidden button.
constexpr double LABEL_GAP = 14;
/// The ink of the popup texts that stand on the backdrop.
constexpr Rgb LABEL_COLOR = 0x1C1B19;

}

void ClassicFeedbackCheckBox::construct() {
    ClassicMbButton::construct();
    const Ref<Clip> mark = addChild(Classes::getClip("mb.CheckBox"));
    mark->setPosition(MARK_X, (frames().frameUp()->height() - mark->height()) / 2);
    _helper = make<CheckboxHelper>(mark);
    _helper->setCallBack({this, &ClassicFeedbackCheckBox::onMarkPressed});

    for (const auto& frame : frames().all()) {
        const auto& [left, mid, right] = frame->slices();
        for (const Ref<DisplayObject>& slice : {left, mid, right}) {
            slice->setVisible(false);
        }
        // Without its frame the label stands on the backdrop, so it takes the popup's text ink and lines up with
        // the other options after its mark.
        const Ref<TextField>& label = frame->tf();
        label->setFormat({.color = LABEL_COLOR, .align = TextAlign::Left});
        label->setX(MARK_X + mark->width() + LABEL_GAP);
    }
}

void ClassicFeedbackCheckBox::onMarkPressed() {
    trigger();
    _callback(this);
}

void ClassicFeedbackCheckBox::dispose() {
    _helper->dispose();
    ClassicMbButton::dispose();
}

}
