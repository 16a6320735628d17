/*
 * Shows two popups about the legendary quest: a pitch whose outcome the caller reads from ok(),
 * and a plain notice with an ok button. In the pitch, the button runs accept() and the formatter's
 * close callback runs cancel(). Both popups wait with the same priority.
 */
#include "features/progression/ClassicPitchSagaMessageBox.h"

#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxSequencer.h"

namespace quarrow::inline features {

ClassicPitchSagaMessageBox::ClassicPitchSagaMessageBox(int type)
    : ClassicInfoMessageBox(make<PitchSagaFormater>(type)) {
    _priority = MessageBoxSequencer::MP_PITCH_SAGA;
    _formater->closeButtonCallback = {this, &ClassicPitchSagaMessageBox::cancel};
    addButton(formater()->buttonLabel(), {this, &ClassicPitchSagaMessageBox::accept},
              ButtonParams{.size = Mb::S_MKT_LARGEST, .type = formater()->isRescue() ? Mb::T_GREEN : Mb::T_PURPLE});
}

// Clears the cancel callback, so that a close after acceptance cannot also report a refusal.
void ClassicPitchSagaMessageBox::accept() {
    _ok = true;
    onCancel = {};
}

// `_ok` stays false here, which is how a caller tells this way out from acceptance.
void ClassicPitchSagaMessageBox::cancel() {
    onCancel.consume();
    hide();
}

UnlockSagaFormater::UnlockSagaFormater()
    : PictoLoaderFormater(QuestStyle::picto("mb_52_legendary"),
                          {.title = _("New content unlocked!"),
                           .description = _("You unlocked the \"Legendary Quest\" mode!\nNew challenging grids are now "
                                            "available, and not for the faint of heart ;)")}) {}

ClassicUnlockSagaMessageBox::ClassicUnlockSagaMessageBox() : ClassicInfoMessageBox(make<UnlockSagaFormater>()) {
    _priority = MessageBoxSequencer::MP_PITCH_SAGA;
    addButton(okButtonLabel(), {}, ButtonParams{.size = Mb::S_SMALLEST});
}

}
