/*
 * Runs the overlay from init to dispose and presents the controller's current step. refresh()
 * queues the shade and the buttons on timers, and the message too when the step fades to black;
 * switchLayout() lets the dialog adapt to a layout or replaces it. Step timers go through later(),
 * so clearTimers() can finish or stop them together. A closing dialog is kept in _closing until it
 * reports FINISH, and after close() that report is what disposes of the layer.
 */
#include "features/tutorial/overlay/TutorialLayer.h"

#include "features/board/Board.h"
#include "features/board/IGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/time/Time.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Graphics.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <ranges>

namespace quarrow::inline features {
namespace {

constexpr double WIDTH = 1024;
constexpr double HEIGHT = 768;

// In milliseconds: the shade's delay of 1000, its crossfade of 250 and one second more, 2250 in
// all. The first two terms repeat MASK_DELAY and TWEEN_DURATION and have to follow them if they
// change.
constexpr double CONTROLS_DELAY = 1000 + 250 + 1000;
constexpr double CONTROLS_DELAY_TIMED = 100;
constexpr double FADE_TO_BLACK_MESSAGE_DELAY = 500;

constexpr double SKIP_FONT_SIZE = 23;
constexpr double SKIP_BOTTOM = 110;
constexpr Point TINY_DIALOG_PLACE{218, 95};
constexpr int DIALOG_DELAY_FRAMES = 20;
constexpr double PHONE_SKIP_GAP = 10;

// Wraps the factory in a type of its own, by which Runtime::get looks it up.
struct PhoneDialogClass {
    TutorialLayer::PhoneDialogFactory factory;
};

}

TutorialLayer::TutorialLayer(TutorialController& engine) : _tutoCtrl(&engine) {}

Ref<Sprite> TutorialLayer::gpuRoot() {
    return GpuStage::instance().sceneRoot();
}

void TutorialLayer::raiseBase() const {
    if (const Ref<Sprite> root = gpuRoot(); root && _base) {
        root->addChild(_base);
    }
}

TutorialLayer::PhoneDialogFactory& TutorialLayer::phoneDialogClass() {
    return Runtime::get<PhoneDialogClass>().factory;
}

TutorialController& TutorialLayer::engine() const {
    return *_tutoCtrl;
}

// Life

void TutorialLayer::init(int layoutId, bool instant) {
    if (!_prepared) {
        prepare();
    }
    raiseBase();
    if (layoutId != LAYOUT_NONE) {
        setOpaqueMask();
        switchLayout(layoutId, instant);
        playSound("velanne_appear_mp3");
    }
}

void TutorialLayer::prepare() {
    _prepared = true;
    _skip = make<TextField>(TextFormat{.font = "Trebuchet MS Bold", .size = SKIP_FONT_SIZE, .color = 0xFFFFFF});
    _skip->setEmbedFonts(true);
    _skip->setSelectable(false);
    _skip->setWidth(WIDTH);
    _skip->setAutoSize(AutoSize::Center);
    _skip->setText(_("TAP ANYWHERE TO CONTINUE"));
    _skip->setVisible(false);
    addChild(_skip);
    _bigArrow = make<ClassicArrow>(ClassicArrow::BIG_ARROW);
    _bigArrow->setVisible(false);
    addChild(_bigArrow);
}

void TutorialLayer::close() {
    for (MaskHolder* holder : {&_currMask, &_prevMask}) {
        if (*holder) {
            holder->mask->detach();
            *holder = {};
        }
    }
    if (_hand) {
        _hand->reset();
        _hand = nullptr;
    }
    hideSkipLabel();
    // Without a numbered layout there is no closing animation to wait for, so the layer goes at
    // once. Otherwise the switch to LAYOUT_NONE detaches the dialog, and onDialogClosed finishes
    // the work.
    if (_layoutId <= 0) {
        dispose();
        return;
    }
    switchLayout(LAYOUT_NONE);
    playSound("velanne_disappear_mp3");
}

void TutorialLayer::dispose() {
    if (disposed()) {
        return;
    }
    endCrossfade();
    for (MaskHolder* holder : {&_currMask, &_prevMask}) {
        if (*holder) {
            holder->mask->detach();
            *holder = {};
        }
    }
    // This also stops the pending timers, so none of their callbacks runs on a layer that is being
    // taken apart.
    removeCursors();
    blockInput(false);
    listenForTapAnywhere(false);
    removeFromParent();
    removeChildren();
    _pendingTimers.clear();
    _arrows.clear();
    if (_dial) {
        _dial->dispose();
        _dial = nullptr;
    }
    // The list is emptied before the loop, so a dialog that reports its end while being disposed
    // of cannot change the list being walked.
    for (const Ref<DialogItem>& dialog : std::exchange(_closing, {})) {
        dialog->dispose();
    }
    _base->removeFromParent();
    _layoutId = LAYOUT_NONE;
    removeGuides();
    ITutorialLayer::dispose();
}

void TutorialLayer::toForeground() {
    if (_dial) {
        _dial->toForeground();
    }
    if (_base->parent()) {
        raiseBase();
    }
}

void TutorialLayer::setShown(bool shown) {
    // Hiding notes what was visible, so that showing again does not bring up a shade or hand that
    // was already hidden. The first arrow speaks for all of them. Showing without such a note only
    // makes the layer and the dialog visible.
    if (!shown) {
        _pendingStates = PendingStates{.shade = _currMask && _currMask.mask->shown(),
                                       .arrows = !_arrows.empty() && _arrows.front()->visible(),
                                       .hand = _hand && _hand->visible()};
        if (_currMask) {
            _currMask.mask->setShown(false);
        }
        for (const Ref<HintCursor>& arrow : _arrows) {
            arrow->setVisible(false);
        }
        if (_hand) {
            _hand->setVisible(false);
        }
    } else if (_pendingStates) {
        if (_currMask && _pendingStates->shade) {
            _currMask.mask->setShown(true);
        }
        for (const Ref<HintCursor>& arrow : _arrows) {
            arrow->setVisible(_pendingStates->arrows);
        }
        if (_hand && _pendingStates->hand) {
            _hand->setVisible(true);
        }
        _pendingStates.reset();
    }
    setVisible(shown);
    if (_dial) {
        _dial->setVisible(shown);
    }
}

// Steps

void TutorialLayer::refresh(bool instant) {
    const Ref<TutorialStep> step = engine().currentStep();
    const bool fadeToBlack = step && step->fadeToBlack();
    if (fadeToBlack) {
        setOpaqueMask();
    }
    later(MASK_DELAY, [this] { setMask(); });
    // A step with a delay of its own gets its buttons after 100 ms instead of 2250.
    later(step && step->delay() > 0 ? CONTROLS_DELAY_TIMED : CONTROLS_DELAY, [this] { updateNextButton(); });
    if (fadeToBlack) {
        later(FADE_TO_BLACK_MESSAGE_DELAY, [this] { setMessage(); });
    } else {
        setMessage();
    }
    if (instant) {
        // Applies to the whole list, so timers queued before this refresh are finished as well.
        clearTimers(true);
    }
    // The label of the previous step goes first; the code below shows it again only for a step
    // that can be skipped and asks for it.
    hideSkipLabel();
    if (engine().skipable() && step) {
        const std::string& type = step->skipButtonType();
        if (type == TutorialStep::SKIP_LABEL) {
            _skip->setVisible(true);
        } else if (_dial && type == TutorialStep::SKIP_PICTO) {
            _dial->setSkipAction([this] { skip(); });
        } else if (_dial && type == TutorialStep::SKIP_PICTO_BIG) {
            _dial->setSkipLargeAction([this] { skip(); });
        }
    }
}

void TutorialLayer::updateNextButton() {
    // This usually runs from a timer, by which time the tutorial may have ended or the dialog may
    // be gone. The step is therefore looked up now and not passed in.
    if (!engine().active() || !_dial) {
        return;
    }
    const Ref<TutorialStep> step = engine().currentStep();
    if (!step) {
        return;
    }
    const Ref<TutorialCondition>& condition = step->condition();
    // A free step can be passed only if it has no condition at all, even a completed one. Any
    // other step needs its condition, if it has one, to be complete and its delay to be 0: a step
    // with a delay of 3 is not passable here.
    const bool passable = step->free() ? !condition : (!condition || condition->isComplete()) && step->delay() == 0;
    const std::string& type = step->skipButtonType();
    if (type == TutorialStep::SKIP_PICTO) {
        _dial->setSkipAction(engine().skipable() ? DialogItem::Action([this] { skip(); }) : nullptr);
    } else if (type == TutorialStep::SKIP_PICTO_BIG) {
        _dial->setSkipLargeAction(engine().skipable() ? DialogItem::Action([this] { skip(); }) : nullptr);
    } else if (settingsContext().isSmartLayout) {
        // The phone has no next button: the label shows, and the next tap anywhere passes the step.
        _skip->setVisible(passable);
        listenForTapAnywhere(passable);
    } else {
        _dial->setNextAction(passable ? DialogItem::Action([this] { pass(); }) : nullptr);
    }
    // The next button may exist without lying on the container, and then no hand points at it.
    if (passable && _dial->next() && _dial->container()->contains(_dial->next())) {
        const Ref<PassButton>& next = _dial->next();
        // Finds the middle of the button in the space of base. With the dialog at (100, 200), the
        // button at (300, 80) and 40 by 40 in size, and a container pivot of 50, the hand goes to
        // (420, 250).
        const double x = _dial->x() + next->x() + next->width() / 2;
        const double y = _dial->y() + next->y() - _dial->container()->pivotY() + next->height() / 2;
        buildHand({Point{x, y}}, {}, 1);
        if (_hand) {
            _hand->flip(-1);
        }
    }
}

void TutorialLayer::pass() {
    // Listening ends before the step changes, so one tap passes one step; updateNextButton listens
    // again when the next step becomes passable.
    listenForTapAnywhere(false);
    engine().nextStep(false, false);
}

void TutorialLayer::listenForTapAnywhere(bool listen) {
    // Removing the handler first keeps it from being attached twice when this is called with true
    // again.
    ClassicStage::instance().off(MouseEvent::CLICK, this, &TutorialLayer::pass);
    if (listen) {
        ClassicStage::instance().on(MouseEvent::CLICK, this, &TutorialLayer::pass);
    }
}

void TutorialLayer::skip() {
    engine().close(false, true);
}

void TutorialLayer::setMessage() {
    placeSkipLabel();
    // The message is written only under a numbered layout; without a current step the dialog's
    // text is emptied.
    if (_dial && _layoutId > 0) {
        const Ref<TutorialStep> step = engine().currentStep();
        _dial->setMessage(step ? step->message() : std::string());
    }
}

void TutorialLayer::placeSkipLabel() {
    const SettingsContext& settings = settingsContext();
    if (!settings.isSmartLayout) {
        _skip->setX((WIDTH - _skip->width()) / 2);
        _skip->setY(HEIGHT - SKIP_BOTTOM - _skip->height());
        return;
    }
    // The phone's frame is narrower, and its label stands under the grid.
    _skip->setX((settings.WIDTH - _skip->width()) / 2);
    const IGridScreen* grid = engine().igrid();
    if (const Ref<Sprite> background = grid ? grid->gridBg() : nullptr) {
        // The grid's background is measured in the GPU scene's space and the label goes 10 below
        // it. Without a grid it stands 110 above the frame's bottom edge, less its own height.
        _skip->setY(background->boundsIn(*gpuRoot()).bottom() + PHONE_SKIP_GAP);
    } else {
        _skip->setY(settings.HEIGHT - SKIP_BOTTOM - _skip->height());
    }
}

void TutorialLayer::hideSkipLabel() {
    if (_skip) {
        _skip->setVisible(false);
    }
}

// Layouts and dialogs

void TutorialLayer::switchLayout(int layoutId, bool instant) {
    // Set before the early return, so asking for the current layout again still resets a mode
    // changed through setDisplayMode.
    _displayMode = layoutId == LAYOUT_EMPTY ? DISPLAY_MODE_CPU : DISPLAY_MODE_GPU;
    if (layoutId == _layoutId) {
        return;
    }
    setShown(true);
    // The dialog is asked first whether it can take on the layout itself. Only if it declines, or
    // there is none, is it closed and a new one made. Closing must come before making, because
    // makeDialog overwrites _dial.
    if (!(_dial && _dial->setState(layoutId, instant))) {
        if (_layoutId > 0 && layoutId != LAYOUT_NONE) {
            closeDialog(layoutId);
        }
        if (layoutId == LAYOUT_NONE) {
            closeDialog(layoutId);
        } else {
            makeDialog(layoutId);
        }
    }
    // Stored only now, since closeDialog still reports the old layout, but before setMessage,
    // which writes nothing while the id is not positive.
    _layoutId = layoutId;
    setMessage();
}

void TutorialLayer::makeDialog(int layoutId) {
    if (layoutId == LAYOUT_BIG_GRIDS) {
        _dial = make<TinyTutoDialog>();
        _dial->attach(_base, TINY_DIALOG_PLACE.x, TINY_DIALOG_PLACE.y);
        return;
    }
    const PhoneDialogFactory& phoneDialog = phoneDialogClass();
    // Without an installed factory, a phone layout falls through to the full dialog below.
    if (phoneDialog && layoutId >= LAYOUT_SMART_EMPTY && layoutId <= LAYOUT_SMART_SIT_BIG_RIGHT) {
        _dial = phoneDialog(*this, layoutId);
        _dial->attach(_base, 0, 0, DIALOG_DELAY_FRAMES);
        return;
    }
    const bool mirrored =
        layoutId == LAYOUT_PITCH_TOP || layoutId == LAYOUT_PITCH_NORMAL || layoutId == LAYOUT_OOL_BOTTOM;
    const Ref<FullTutoDialog> dialog = make<FullTutoDialog>(mirrored, layoutId);
    dialog->attach(_base, 0, 0, DIALOG_DELAY_FRAMES);
    dialog->setLayoutPosition(layoutId, true);
    _dial = dialog;
}

void TutorialLayer::fitStage() {
    // The dialog measured the grid and the stage when it was made: it is made again for the same layout, at once.
    if (const Ref<DialogItem> shown = _dial; shown && _layoutId > 0) {
        // The dialog is disposed of directly and not through closeDialog, so no closing animation
        // plays and FINISH is not awaited. The local reference keeps it alive until then.
        _dial = nullptr;
        shown->dispose();
        makeDialog(_layoutId);
        setMessage();
    } else {
        placeSkipLabel();
    }
    refreshMask();
}

void TutorialLayer::closeDialog(int newLayoutId) {
    if (!_dial) {
        warning(fmt::format("switching layout from:{} to :{} already done (script:{} step:{})", _layoutId, newLayoutId,
                            engine().context().value_or("null"), engine().currentStepIndex()));
        return;
    }
    removeGuides();
    const Ref<DialogItem> dialog = std::exchange(_dial, nullptr);
    _closing.push_back(dialog);
    // The listener is in place before detach(), so a dialog that finishes immediately is still
    // heard. _dial is already empty here, which lets a new dialog come in while this one leaves.
    dialog->once(DialogItem::FINISH, this, [this, dialog] { onDialogClosed(dialog); });
    dialog->detach();
}

bool TutorialLayer::showsMessage() const {
    return !_dial || _dial->hasComeIn();
}

void TutorialLayer::onDialogClosed(const Ref<DialogItem>& dialog) {
    std::erase(_closing, dialog);
    dialog->dispose();
    // A layout switch ends here too, with this layer still the controller's own, and then only the
    // dialog goes. When the controller holds another layer or none, the last use of this one is
    // over.
    if (engine().tutoLayer().get() != this) {
        dispose();
    }
}

void TutorialLayer::attachGuide(const Ref<DisplayObject>& guideLayer, double x, double y) {
    // The layer takes charge of the guide: removeGuides detaches and disposes of it when the
    // dialog closes or the layer is disposed of.
    _guides.push_back(guideLayer);
    if (const Ref<Board> board = engine().board(); board && settingsContext().isSmartLayout) {
        // The phone layout lays its guides on the board, beneath the clues.
        board->addChildAt(guideLayer, std::max(0, board->cluesIndex()));
        guideLayer->setPosition(std::trunc(x), std::trunc(y));
        return;
    }
    const Ref<Sprite> root = gpuRoot();
    // The guide takes the index of base and so lies just beneath the dialog; if base is not on the
    // scene root, it goes on top. Positions are cut to whole pixels, 10.7 to 10.
    const int index = _base->parent() == root ? root->childIndex(_base) : root->numChildren();
    root->addChildAt(guideLayer, std::max(0, index));
    guideLayer->setPosition(std::trunc(x), std::trunc(y));
}

void TutorialLayer::removeGuides() {
    for (const Ref<DisplayObject>& guide : std::exchange(_guides, {})) {
        guide->removeFromParent();
        guide->dispose();
    }
}

// Timers and sounds

void TutorialLayer::later(double delayMs, std::function<void()> callback) {
    // A timer that has run stays in the list until the next clearTimers, which is why that method
    // asks whether it is still running.
    _pendingTimers.push_back(OneShotTimer::after(delayMs, {this, [callback = std::move(callback)] { callback(); }}));
}

void TutorialLayer::clearTimers(bool finish) {
    // The list is swapped out first, so a callback that queues another timer adds it to the new
    // list and not to the one being walked.
    for (const Ref<OneShotTimer>& timer : std::exchange(_pendingTimers, {})) {
        if (finish && timer->running()) {
            timer->finish();
        } else {
            timer->stop();
        }
    }
}

void TutorialLayer::playSound(std::string_view name) const {
    SoundManager::instance().PlaySound(name);
}

}
