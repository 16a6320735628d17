#include "ui/popups/buttons/ClassicFeedbackCheckBox.h"

#include "lumo/loader/Classes.h"
#include "ui/popups/buttons/ClassicMbButtonFrames.h"

namespace quarrow::inline ui {
namespace {

constexpr double MARK_X = -20;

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
