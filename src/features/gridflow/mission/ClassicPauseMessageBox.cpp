/*
 * Shows the pause popup, whose Resume, Retry and Quit buttons run the callbacks handed over in
 * PauseActions. Resume acts at once, whereas Retry and Quit hide the popup and pass two callbacks
 * to a confirmation: the action itself, and one that opens a fresh pause popup. Both are copied
 * out before hide(), because dispose() empties _actions.
 */
#include "features/gridflow/mission/ClassicPauseMessageBox.h"

#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/gridflow/GridFlowParts.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

PauseContentFormater::PauseContentFormater(const Callback<>& onClose)
    : BaseContentFormater({.title = _("Pause"), .closeOnButtonTrigger = false, .isButtonsHAlign = false}) {
    closeButtonCallback = onClose;
}

ClassicPauseMessageBox::ClassicPauseMessageBox(PauseActions actions) : _actions(std::move(actions)) {
    // Closing the popup by its close button counts as resuming.
    _formater = make<PauseContentFormater>(Callback<>(this, &ClassicPauseMessageBox::resume));
}

void ClassicPauseMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.inject(_gameModel, "gameModel");
}

void ClassicPauseMessageBox::onPreBuildMb() {
    // Retrying takes at least one life: hp() of 0 disables the button, and 1 enables it provided
    // EoFUE() holds.
    const bool mayRetry = _gameModel->hpCache()->hp() >= 1 && TutorialState::EoFUE();
    const bool mayQuit = !TutorialGate::instance().disableQuitButton();
    addAction(_("Resume"), Mb::T_GREEN, true, {this, &ClassicPauseMessageBox::resume});
    addAction(_("Retry"), Mb::T_ORANGE, mayRetry, {this, &ClassicPauseMessageBox::retry});
    addAction(_("Quit"), Mb::T_RED, mayQuit, {this, &ClassicPauseMessageBox::quit});
}

void ClassicPauseMessageBox::addAction(std::string caption, int color, bool enabled, const Callback<>& action) {
    // A disabled button still gets a callback, an empty one, so a click on it does nothing.
    addButton(std::move(caption), enabled ? action : Callback<>(this, [] {}),
              ButtonParams{.size = Mb::S_LARGE, .type = enabled ? color : Mb::T_DISABLED});
}

void ClassicPauseMessageBox::resume() {
    _actions.resume();
    hide();
}

void ClassicPauseMessageBox::retry() {
    const Callback<> action = _actions.retry;
    const Callback<> reopen = reopening();
    hide();
    GridFlowParts::confirmRetry(action, reopen);
}

void ClassicPauseMessageBox::quit() {
    const Callback<> action = _actions.quit;
    const Callback<> reopen = reopening();
    hide();
    GridFlowParts::confirmQuit(action, reopen);
}

Callback<> ClassicPauseMessageBox::reopening() {
    // The actions are captured by value, so the new popup gets the full set even after dispose()
    // has cleared this one's.
    return {this, [actions = _actions] { create(actions)->display(); }};
}

void ClassicPauseMessageBox::dispose() {
    _actions = {};
    ClassicInfoMessageBox::dispose();
}

}
