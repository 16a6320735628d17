/*
 * Fills the information popup with two buttons whose captions come from the formatter, or from a
 * default one if none is given. Yes is added before No, and both are forced to the small size as
 * they are created.
 */
#include "ui/popups/system/ClassicConfirmMessageBox.h"

#include "lumo/messagebox/MBQDefinitions.h"

namespace quarrow::inline ui {

ClassicConfirmMessageBox::ClassicConfirmMessageBox(const Callback<>& onConfirmed, const Callback<>& onCancel,
                                                   const Ref<ConfirmContentFormater>& formater)
    : _cancelActs(onCancel) {
    const Ref<ConfirmContentFormater> texts = formater ? formater : make<ConfirmContentFormater>();
    _formater = texts;
    addButton(texts->yesCaption(), onConfirmed, ButtonParams{.type = Mb::T_RED});
    addButton(texts->noCaption(), onCancel, ButtonParams{.type = Mb::T_GREEN});
    _tweenBg = false;
}

bool ClassicConfirmMessageBox::display(int) {
    // The caller's queue is ignored.
    return ClassicInfoMessageBox::display(MBQDefinitions::MBQ_CONFIRM);
}

Ref<Sprite> ClassicConfirmMessageBox::instanciateButton(const std::string& caption, const ButtonParams& params,
                                                        int index) {
    ButtonParams small = params;
    small.size = Mb::S_SMALL;
    return ClassicInfoMessageBox::instanciateButton(caption, small, index);
}

}
