#include "features/tutorial/overlay/TutorialLayer.h"

#include "features/board/Board.h"
#include "features/board/IGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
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
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <ranges>

namespace quarrow::inline features {
namespace {

constexpr double WIDTH = 1024;
constexpr double HEIGHT = 768;

/// From the start of a step: the hand, and arrows of a step that fades to black, come once its shade has faded in.
constexpr double HAND_DELAY = TutorialLayer::MASK_DELAY + TutorialLayer::TWEEN_DURATION * 1000;
constexpr double CONTROLS_DELAY = 1000 + 250 + 1000;
constexpr double CONTROLS_DELAY_TIMED = 100;
constexpr double FADE_TO_BLACK_MESSAGE_DELAY = 500;

constexpr double SKIP_FONT_SIZE = 23;
constexpr double SKIP_BOTTOM = 110;
constexpr Point TINY_DIALOG_PLACE{218, 95};
constexpr int DIALOG_DELAY_FRAMES = 20;

constexpr double PRESS_DISTANCE = 6;
constexpr double PRESS_FADE = 0.3;
constexpr double PRESS_DOWN_AT = 0.7;
constexpr double PRESS_UP_AT = 1.3;
constexpr double PRESS_IDLE = 0.3;
constexpr double JUMP = 0.001;

constexpr double BOB_PERIOD_MS = 1500;
constexpr double BIG_ARROW_RISE = 70;
constexpr double BIG_ARROW_SECONDS = 0.5;
constexpr double CURSOR_FADE = 0.3;
constexpr double HIDE_MASK_SECONDS = 1;

constexpr double PHONE_WIDTH = 640;
constexpr double PHONE_BAND = 260;
constexpr double PHONE_SKIP_GAP = 10;

const auto OFFSET_X = property<&HintCursor::offsetX, &HintCursor::setOffsetX>;
const auto OFFSET_Y = property<&HintCursor::offsetY, &HintCursor::setOffsetY>;

Ref<Sprite> gpuRoot() {
    return GpuStage::instance().sceneRoot();
}

void toTop(const Ref<DisplayObject>& object, const Ref<Sprite>& holder) {
    if (holder && object) {
        holder->addChild(object);
    }
}

struct PhoneDialogClass {
    TutorialLayer::PhoneDialogFactory factory;
};

/// The arrows swing between 4 and 12 pixels back from their point, once every 1.5 s.
void bob(HintCursor& arrow) {
    const double t = static_cast<double>(Time::relative());
    arrow.setOffsetX(-4 * (2 + std::sin(2 * std::numbers::pi * t / BOB_PERIOD_MS)));
}

}

TutorialLayer::TutorialLayer(TutorialController& engine) : _tutoCtrl(&engine) {}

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
    toTop(_base, gpuRoot());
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
        toTop(_base, gpuRoot());
    }
}

void TutorialLayer::setShown(bool shown) {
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
    later(step && step->delay() > 0 ? CONTROLS_DELAY_TIMED : CONTROLS_DELAY, [this] { updateNextButton(); });
    if (fadeToBlack) {
        later(FADE_TO_BLACK_MESSAGE_DELAY, [this] { setMessage(); });
    } else {
        setMessage();
    }
    if (instant) {
        clearTimers(true);
    }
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
    if (!engine().active() || !_dial) {
        return;
    }
    const Ref<TutorialStep> step = engine().currentStep();
    if (!step) {
        return;
    }
    const Ref<TutorialCondition>& condition = step->condition();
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
    if (passable && _dial->next() && _dial->container()->contains(_dial->next())) {
        const Ref<PassButton>& next = _dial->next();
        const double x = _dial->x() + next->x() + next->width() / 2;
        const double y = _dial->y() + next->y() - _dial->container()->pivotY() + next->height() / 2;
        buildHand({Point{x, y}}, {}, 1);
        if (_hand) {
            _hand->flip(-1);
        }
    }
}

void TutorialLayer::pass() {
    listenForTapAnywhere(false);
    engine().nextStep(false, false);
}

void TutorialLayer::listenForTapAnywhere(bool listen) {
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
    _displayMode = layoutId == LAYOUT_EMPTY ? DISPLAY_MODE_CPU : DISPLAY_MODE_GPU;
    if (layoutId == _layoutId) {
        return;
    }
    setShown(true);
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

void TutorialLayer::closeDialog(int newLayoutId) {
    if (!_dial) {
        warning(fmt::format("switching layout from:{} to :{} already done (script:{} step:{})", _layoutId, newLayoutId,
                            engine().context().value_or("null"), engine().currentStepIndex()));
        return;
    }
    removeGuides();
    const Ref<DialogItem> dialog = std::exchange(_dial, nullptr);
    _closing.push_back(dialog);
    dialog->once(DialogItem::FINISH, this, [this, dialog] { onDialogClosed(dialog); });
    dialog->detach();
}

void TutorialLayer::onDialogClosed(const Ref<DialogItem>& dialog) {
    std::erase(_closing, dialog);
    dialog->dispose();
    if (engine().tutoLayer().get() != this) {
        dispose();
    }
}

void TutorialLayer::attachGuide(const Ref<DisplayObject>& guideLayer, double x, double y) {
    _guides.push_back(guideLayer);
    if (const Ref<Board> board = engine().board(); board && settingsContext().isSmartLayout) {
        // The phone layout lays its guides on the board, beneath the clues.
        board->addChildAt(guideLayer, std::max(0, board->cluesIndex()));
        guideLayer->setPosition(std::trunc(x), std::trunc(y));
        return;
    }
    const Ref<Sprite> root = gpuRoot();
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

// Shades

bool TutorialLayer::skipped() const {
    if (!engine().skipGridsTuto) {
        return false;
    }
    const Ref<TutorialStep> step = engine().currentStep();
    return !step || dynamic_cast<GridCondition*>(step->condition().get()) != nullptr;
}

ITutorialMask* TutorialLayer::addMask() {
    blockInput(true);
    if (_crossfade) {
        _crossfade->complete();
        endCrossfade();
    }
    if (_prevMask) {
        _prevMask.mask->detach();
    }
    _prevMask = std::exchange(_currMask, {});
    if (_prevMask) {
        _prevMask.mask->close();
    }
    if (_displayMode == DISPLAY_MODE_CPU) {
        const Ref<TutorialMask> mask = make<TutorialMask>();
        _currMask = {mask, mask.get()};
    } else {
        const Ref<BitmapMask> mask = make<BitmapMask>();
        _currMask = {mask, mask.get()};
    }
    _currMask.mask->attach(*this);
    toTop(_base, gpuRoot());
    _currMask.mask->setStep(engine().currentStep());
    _tweenCoeff = 0;
    setTweenCoeff(0);
    _crossfade = tween(this)
                     .to(property<&TutorialLayer::tweenCoeff, &TutorialLayer::setTweenCoeff>, 1)
                     .over(TWEEN_DURATION)
                     .ease(Ease::Linear)
                     .onComplete({this, [this] { endCrossfade(); }});
    // Arrows on the GPU scene go into the base, where the shade lies beneath them.
    for (const Ref<HintCursor>& arrow : _arrows) {
        if (arrow.as<GpuArrow>() && arrow->parent() != _base) {
            const Point onScreen =
                arrow->parent() ? arrow->parent()->localToGlobal(arrow->position()) : arrow->position();
            _base->addChild(arrow);
            arrow->setPosition(_base->globalToLocal(onScreen));
        }
    }
    return _currMask.mask;
}

void TutorialLayer::setTweenCoeff(double coeff) {
    _tweenCoeff = coeff;
    const bool skip = skipped();
    if (_currMask) {
        _currMask.mask->setOpacity(skip ? 1 : coeff);
    }
    if (_prevMask) {
        _prevMask.mask->setOpacity(skip ? 0 : 1 - coeff);
    }
}

void TutorialLayer::endCrossfade() {
    if (_crossfade) {
        _crossfade->kill();
        _crossfade = nullptr;
    }
    if (_prevMask && _prevMask.mask->mode() == ITutorialMask::MODE_GPU) {
        _prevMask.mask->detach();
        _prevMask = {};
    }
}

void TutorialLayer::drawShade(ITutorialMask& mask, const Primitives& holes) {
    Graphics& graphics = mask.drawing();
    // The reference frame: the tablet's 1024 by 768, or the phone's taller stage.
    const SettingsContext& settings = settingsContext();
    graphics.beginFill(SHADE_COLOR).drawRect({0, 0, double(settings.WIDTH), double(settings.HEIGHT)});
    // Shapes cut holes by turns, so a hole inside another would shade its target again: it is left out.
    for (std::size_t index = 0; index < holes.size(); ++index) {
        const auto coveredBy = [&](std::size_t other) {
            return other != index && holes[other].covers(holes[index]) &&
                   (other < index || !holes[index].covers(holes[other]));
        };
        if (std::ranges::none_of(std::views::iota(std::size_t{0}, holes.size()), coveredBy)) {
            holes[index].draw(graphics);
        }
    }
    graphics.endFill();
}

void TutorialLayer::setOpaqueMask() {
    if (skipped()) {
        return;
    }
    ITutorialMask* mask = addMask();
    if (_dial) {
        _dial->toForeground();
    }
    mask->close();
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->free()) {
        return;
    }
    drawShade(*mask, step && step->condition() ? _commonMaskBounds : Primitives{});
}

void TutorialLayer::setMask() {
    if (skipped()) {
        return;
    }
    ITutorialMask* mask = addMask();
    const Ref<TutorialStep> step = engine().currentStep();
    if (!step || step->free() || !step->condition()) {
        return;
    }
    Primitives holes = _commonMaskBounds;
    std::ranges::copy(step->condition()->maskBounds(), std::back_inserter(holes));
    std::ranges::copy(step->condition()->visibleBounds(), std::back_inserter(holes));
    if (!holes.empty()) {
        drawShade(*mask, holes);
    }
}

double TutorialLayer::maskOpacity() const {
    return _currMask ? _currMask.mask->opacity() : 0;
}

void TutorialLayer::setMaskOpacity(double opacity) {
    if (_currMask) {
        _currMask.mask->setOpacity(opacity);
    }
}

void TutorialLayer::hideMask() {
    endCrossfade();
    tween(this).to(property<&TutorialLayer::maskOpacity, &TutorialLayer::setMaskOpacity>, 0).over(HIDE_MASK_SECONDS);
}

bool TutorialLayer::maskVisible() const {
    return _currMask && _currMask.mask->opacity() > 0;
}

bool TutorialLayer::hitTestShade(Point point, bool shapeFlag) const {
    return _currMask && _currMask.mask->hitTestShade(point, shapeFlag);
}

// Input

void TutorialLayer::blockInput(bool block) {
    if (block == _blocking) {
        return;
    }
    _blocking = block;
    if (block) {
        for (const EventName& type : {MouseEvent::TOUCH_BEGIN, MouseEvent::CLICK, MouseEvent::MOUSE_DOWN}) {
            addListener(type, {this, &TutorialLayer::onClassicPointer}, {.priority = std::numeric_limits<int>::max()});
        }
        setMouseEnabled(false);
        if (const Ref<Sprite> root = parent()) {
            root->setMouseEnabled(false);
        }
    } else {
        for (const EventName& type : {MouseEvent::TOUCH_BEGIN, MouseEvent::CLICK, MouseEvent::MOUSE_DOWN}) {
            removeListener(type, this, MethodId(&TutorialLayer::onClassicPointer));
        }
    }
}

void TutorialLayer::onClassicPointer(Event& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    if (!target || !contains(target)) {
        return;
    }
    const bool own = (_hand && (target == _hand || _hand->contains(target))) || target == _skip;
    if (!own) {
        event.stopImmediatePropagation();
        event.preventDefault();
    }
}

// Hand

void TutorialLayer::setHandPosition(double x, double y, Angle rotation, bool instant) {
    const Ref<TutorialStep> step = engine().currentStep();
    if (engine().grid() && step && step->label() == "dooberhint") {
        if (const IGridScreen* grid = engine().igrid()) {
            x -= grid->boardOffset().x;
            y -= grid->boardOffset().y;
        }
    }
    setHandTweens({Point{x, y}}, {rotation}, 1, instant);
}

void TutorialLayer::setHandTweens(const std::vector<std::optional<Point>>& positions,
                                  const std::vector<Angle>& rotations, double stepDuration, bool instant) {
    if (instant) {
        buildHand(positions, rotations, stepDuration);
    } else {
        later(HAND_DELAY,
              [this, positions, rotations, stepDuration] { buildHand(positions, rotations, stepDuration); });
    }
}

IHintCursor* TutorialLayer::handCursor() const {
    return _hand.get();
}

void TutorialLayer::buildHand(std::vector<std::optional<Point>> positions, std::vector<Angle> rotations,
                              double stepDuration) {
    if (_hand) {
        _hand->reset();
        _hand = nullptr;
    }
    const auto first = std::ranges::find_if(positions, [](const auto& point) { return point.has_value(); });
    if (first == positions.end()) {
        return;
    }
    if (_handDisplayMode == DISPLAY_MODE_CPU || _displayMode == DISPLAY_MODE_CPU) {
        _hand = addChild(make<ClassicCursor>());
    } else {
        toTop(_base, gpuRoot());
        const Ref<TutorialStep> step = engine().currentStep();
        const bool blocCursor = step && step->condition() && step->condition()->hasBlocCursor();
        _hand = _base->addChild(make<GpuCursor>(blocCursor));
    }
    _hand->setVisible(true);
    _hand->setAlpha(0);
    _hand->setPosition(**first);
    if (!rotations.empty()) {
        _hand->setCursorRotation(rotations.front().radians());
    }
    if (positions.size() == 1) {
        pressCycle(*_hand);
    } else {
        tracePath(*_hand, std::move(positions), stepDuration);
    }
}

void TutorialLayer::pressCycle(HintCursor& hand) {
    const Ref<Timeline>& timeline = hand.tween();
    if (!timeline) {
        return;
    }
    timeline->kill();
    timeline->clear();
    hand.release();
    hand.setOffsetX(0);
    hand.setOffsetY(0);
    hand.setAlpha(0);
    Rect box = hand.box();
    if (box.right() > WIDTH) {
        hand.flip(-1);
        box = hand.box();
    }
    const Ref<HintCursor> self = &hand;
    if (box.bottom() <= HEIGHT) {
        const double a = hand.cursorRotation() + std::numbers::pi / 4;
        const double sign = dynamic_cast<GpuCursor*>(&hand) ? hand.scaleX() : 1;
        const double dx = -PRESS_DISTANCE * std::cos(a) * sign;
        const double dy = -PRESS_DISTANCE * std::sin(a);
        timeline->insert(0, tween(self).to(OFFSET_X, dx).to(OFFSET_Y, dy).to(prop::alpha, 1).over(PRESS_FADE))
            .insert(PRESS_UP_AT, tween(self).to(OFFSET_X, 0).to(OFFSET_Y, 0).to(prop::alpha, 0).over(PRESS_FADE));
    } else {
        hand.setY(hand.y() - (box.bottom() - HEIGHT));
        timeline->insert(0, tween(self).to(prop::alpha, 1).over(PRESS_FADE))
            .insert(PRESS_UP_AT, tween(self).to(prop::alpha, 0).over(PRESS_FADE));
    }
    timeline->callAt(PRESS_DOWN_AT, {self, &HintCursor::touch}).callAt(PRESS_UP_AT, {self, &HintCursor::release});
    timeline->wait(PRESS_UP_AT + PRESS_FADE + PRESS_IDLE - timeline->duration());
    timeline->restart();
}

void TutorialLayer::tracePath(HintCursor& hand, std::vector<std::optional<Point>> positions, double stepDuration) {
    const Ref<Timeline>& timeline = hand.tween();
    if (!timeline) {
        return;
    }
    timeline->kill();
    timeline->clear();
    hand.release();
    positions.emplace_back();
    const Ref<HintCursor> self = &hand;
    bool previousWasPoint = false;
    for (const std::optional<Point>& entry : positions) {
        if (entry) {
            const bool jump = !previousWasPoint;
            timeline->append(tween(self)
                                 .to(prop::x, entry->x)
                                 .to(prop::y, entry->y)
                                 .over(jump ? JUMP : stepDuration)
                                 .ease(Ease::Linear));
            if (jump) {
                timeline->append(tween(self).to(prop::alpha, 0.5).over(stepDuration / 2).ease(Ease::Linear))
                    .call({self, &HintCursor::touch})
                    .append(tween(self).to(prop::alpha, 1).over(stepDuration / 2).ease(Ease::Linear));
            }
        } else {
            timeline->wait(JUMP).call({self, &HintCursor::release});
            timeline->append(tween(self).to(prop::alpha, 0).over(stepDuration).ease(Ease::Linear));
        }
        previousWasPoint = entry.has_value();
    }
    timeline->restart();
}

// Arrows

void TutorialLayer::setArrowPosition(double x, double y, double rotation) {
    setArrowPositions({Point{x, y}}, {rotation});
}

void TutorialLayer::setArrowPositions(const std::vector<Point>& positions, const std::vector<double>& rotations) {
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->fadeToBlack()) {
        later(HAND_DELAY, [this, positions, rotations] { placeArrows(positions, rotations); });
    } else {
        placeArrows(positions, rotations);
    }
}

Ref<HintCursor> TutorialLayer::makeArrow() {
    if (_displayMode == DISPLAY_MODE_CPU) {
        return addChild(make<ClassicArrow>(ClassicArrow::ARROW));
    }
    return gpuRoot()->addChild(make<GpuArrow>());
}

void TutorialLayer::placeArrows(const std::vector<Point>& positions, const std::vector<double>& rotations) {
    if (TamselConfig::instance().isSmart()) {
        return;
    }
    while (_arrows.size() < _currentArrow + positions.size()) {
        _arrows.push_back(makeArrow());
    }
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Ref<HintCursor>& arrow = _arrows.at(_currentArrow);
        arrow->setPosition(positions[index]);
        arrow->setVisible(true);
        arrow->setCursorRotation(index < rotations.size() ? rotations[index] : 0);
        arrow->setWatcher(&bob);
        ++_currentArrow;
    }
}

void TutorialLayer::setBigArrowPosition(double x, double y, double rotation) {
    killTweensOf(_bigArrow);
    _bigArrow->setPosition(x, y);
    _bigArrow->setCursorRotation(rotation);
    _bigArrow->setVisible(true);
    tween(_bigArrow).to(prop::y, y - BIG_ARROW_RISE).over(BIG_ARROW_SECONDS).ease(Ease::QuadInOut).forever().yoyo();
}

void TutorialLayer::fadeCursors(double toAlpha) {
    if (_bigArrow) {
        tween(_bigArrow).to(prop::alpha, toAlpha).over(CURSOR_FADE).ease(Ease::Linear);
    }
    for (const Ref<HintCursor>& arrow : _arrows) {
        tween(arrow).to(prop::alpha, toAlpha).over(CURSOR_FADE).ease(Ease::Linear);
    }
}

void TutorialLayer::removeCursors() {
    clearTimers(false);
    if (_hand) {
        _hand->reset();
        _hand = nullptr;
    }
    std::vector<Ref<HintCursor>> cursors = _arrows;
    if (_bigArrow) {
        cursors.push_back(_bigArrow);
    }
    for (const Ref<HintCursor>& cursor : cursors) {
        // A fade that is under way ends first, so that the cursor is whole when it is placed again.
        completeTweensOf(cursor);
        cursor->setWatcher({});
        cursor->flip(1);
        cursor->setAlpha(1);
        cursor->setVisible(false);
    }
    for (const Ref<HintCursor>& arrow : std::exchange(_arrows, {})) {
        arrow->reset();
        arrow->removeFromParent();
    }
    _currentArrow = 0;
}

// Timers and sounds

void TutorialLayer::later(double delayMs, std::function<void()> callback) {
    _pendingTimers.push_back(OneShotTimer::after(delayMs, {this, [callback = std::move(callback)] { callback(); }}));
}

void TutorialLayer::clearTimers(bool finish) {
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

// The phone layout

Rect TutorialLayer::getLargestVerticalStripeBeetweenMasks() const {
    const double phoneHeight = settingsContext().nativeStage ? settingsContext().nativeStage->height() : HEIGHT;
    struct Extent {
        double top;
        double height;
    };
    std::vector<Extent> extents;
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->condition() && step->condition()->isStarted()) {
        for (const Primitives& holes : {step->condition()->visibleBounds(), step->condition()->maskBounds()}) {
            for (const Primitive& hole : holes) {
                extents.push_back({hole.box().y, hole.box().height});
            }
        }
    }
    if (extents.empty()) {
        return {0, 387 + (phoneHeight - 960) / 2, PHONE_WIDTH, PHONE_BAND};
    }
    extents.push_back({_skip->y(), _skip->height()});
    extents.push_back({-1, 1});
    extents.push_back({phoneHeight, 1});
    std::ranges::stable_sort(extents, {}, &Extent::top);
    std::vector<Extent> merged;
    for (const Extent& extent : extents) {
        if (!merged.empty() && extent.top <= merged.back().top + merged.back().height) {
            Extent& last = merged.back();
            last.height = std::max(last.top + last.height, extent.top + extent.height) - last.top;
        } else {
            merged.push_back(extent);
        }
    }
    Extent best{-1, 1};
    for (std::size_t index = 1; index < merged.size(); ++index) {
        const double top = merged[index - 1].top + merged[index - 1].height;
        const double run = merged[index].top - top;
        if (run > 1 && run > best.height) {
            best = {top, run};
        }
    }
    if (best.height > PHONE_BAND) {
        best = {best.top + (best.height - PHONE_BAND) / 2, PHONE_BAND};
    }
    return {0, best.top, PHONE_WIDTH, best.height};
}

}
