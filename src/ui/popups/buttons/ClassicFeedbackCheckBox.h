#pragma once

#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/widgets/CheckboxHelper.h"

namespace quarrow::inline ui {

/// An option of the feedback popup: a button of which only the label shows, beside a check mark. A press on the mark
/// only calls back; toggling it is up to the callback, which can then serve for clicks on the label too.
class ClassicFeedbackCheckBox final : public ClassicMbButton {
public:
    using Pressed = Callback<const Ref<ClassicFeedbackCheckBox>&>;

    ClassicFeedbackCheckBox(std::string label, const Pressed& callback)
        : ClassicMbButton(Mb::S_MEDIUM, Mb::T_ORANGE, std::move(label)), _callback(callback) {}

    bool checked() const { return _helper->checked(); }
    /// Toggles the mark without calling back.
    void trigger() { _helper->setChecked(!checked(), false); }

    void dispose() override;

private:
    void construct() override;
    void onMarkPressed();

    Pressed _callback;
    Ref<CheckboxHelper> _helper;
};

}
