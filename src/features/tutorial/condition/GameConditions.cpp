/*
 * Guides the player to the map's pin, a booster or a tool, and works out when each has been used.
 * On start, each condition switches the layer to GPU display and places the hand or an arrow if it
 * finds its target. They end differently: the pin by its click event or by having no bounds, the
 * booster by a drop in the count or an aim, the tool by the player's current mode. Pin and tool
 * rectangles are read from the controller at each call, while the booster's are stored at the
 * start.
 */
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "features/board/Board.h"
#include "features/board/BoosterSelectorHelper.h"
#include "features/board/input/ToolButton.h"
#include "features/map/pins/IPinGroup.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/condition/BoosterCondition.h"
#include "features/tutorial/condition/ConditionGeometry.h"
#include "features/tutorial/condition/PinCondition.h"
#include "features/tutorial/condition/ToolCondition.h"
#include "platform/core/MainLoop.h"
#include "ui/widgets/ButtonEvent.h"

// The conditions on the map's pin, a booster and a tool.

namespace quarrow::inline features {
namespace {

// Added to y, which grows downwards, so the hand sits below the pin's centre.
constexpr double PIN_HAND_DROP = 20;
constexpr double BOOSTER_BORDER_PER_WIDTH = 0.1;
// Applied to width and height separately: a tool of 40 by 60 grows by 10 and 15 on each side, to
// 60 by 90.
constexpr double TOOL_BORDER_PER_SIZE = 0.25;

void useGpuDisplay(TutorialController& engine) {
    if (const Ref<ITutorialLayer>& layer = engine.tutoLayer()) {
        layer->setDisplayMode(ITutorialLayer::DISPLAY_MODE_GPU);
    }
}

}

void PinCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    useGpuDisplay(engine);
    if (const std::optional<Rect> bounds = engine.currentPinBounds(); bounds && engine.tutoLayer()) {
        engine.tutoLayer()->setHandPosition(bounds->center().x, bounds->center().y + PIN_HAND_DROP);
    }
    // The spot is only a fallback: one target is listened to, and the pin wins when both exist.
    _target = engine.currentPin();
    if (!_target) {
        _target = engine.currentSpot();
    }
    if (_target) {
        _listeners.on(_target, IPinGroup::CLICKED, this, &PinCondition::onPressed);
    }
}

void PinCondition::onPressed() {
    if (!_target) {
        return;
    }
    // Listeners and target go before complete(), so a further click that still gets here finds no
    // target and cannot complete the step twice.
    _listeners.clear();
    _target = nullptr;
    complete();
}

// A pin without bounds counts as done, so the step does not wait for something that cannot be
// pressed.
bool PinCondition::isComplete() const {
    const TutorialController* bound = engine();
    return !bound || !bound->currentPinBounds();
}

Primitives PinCondition::maskBounds() const {
    const TutorialController* bound = engine();
    const std::optional<Rect> bounds = bound ? bound->currentPinBounds() : std::nullopt;
    return bounds ? Primitives{Primitive::oval(*bounds)} : Primitives{};
}

// Accepts the pin and the spot alike, although start() listens to only one of them.
bool PinCondition::allowsButton(const Ref<DisplayObject>& button) const {
    const TutorialController* bound = engine();
    return bound && button && (button == bound->currentPin() || button == bound->currentSpot());
}

void PinCondition::dispose() {
    _listeners.clear();
    _target = nullptr;
    TutorialCondition::dispose();
}

void BoosterCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    useGpuDisplay(engine);
    // The changes made here reach the engine's update before the count is taken; none may end the step.
    _countAtStart = 0;
    GameModel& model = engine.gameModel();
    {
        // The booster and the mark that it is still owed are kept by two serializers: written apart, a kill between
        // the two writes would have the lesson hand it out again at the next launch.
        const CacheSerizalizer::WrittenTogether handedOut;
        model.boostersInventory()->addBooster(_boosterId);
        // An owed booster is moved rather than added on top; when none is owed, the player simply
        // gains one.
        if (model.rewardedBoostersInventory()->getBoostersCount(_boosterId) > 0) {
            model.rewardedBoostersInventory()->removeBooster(_boosterId);
        }
    }
    // Taken after the gift, over both inventories. With 2 held and 1 owed, the gift makes 3 held
    // and 0 owed, so this is 3; using one leaves 2, which is below 3 and ends the step.
    _countAtStart = count();
    _bounds = engine.boosterBounds();
    _grown.reset();
    // Subscribed only while there is no grid screen; otherwise the end rests on isComplete()
    // alone.
    if (const Ref<DisplayObject> button = engine.currentBoosterView(); button && !engine.grid()) {
        // The aim begins once the tap has been handled.
        _listeners.on(button, ButtonEvent::TRIGGERED, this, [this] {
            MainLoop::instance().after(0, {this, [this] {
                                               // The step may have ended between the tap and this
                                               // deferred call, hence the engine test. The name is
                                               // qualified because the parameter engine hides the
                                               // method here.
                                               if (TutorialCondition::engine() && aiming()) {
                                                   complete();
                                               }
                                           }});
        });
    }
    // Without bounds there is no hole, hand or arrow, but the listener above is already in place
    // and the step can still end.
    if (!_bounds) {
        return;
    }
    // The width sets the border for both axes: a booster 80 wide grows by 8 on all four sides.
    const double border = BOOSTER_BORDER_PER_WIDTH * _bounds->width;
    _grown = _bounds->inflated(border, border);
    // A clickable booster gets the hand at its centre; one that is only shown gets an arrow at the
    // middle of its left edge.
    if (const Ref<ITutorialLayer>& layer = engine.tutoLayer(); layer && _clickable) {
        layer->setHandPosition(_grown->center().x, _grown->center().y);
    } else if (layer) {
        layer->setArrowPosition(_grown->x, _grown->center().y, 0);
    }
}

// Sums both inventories, so moving a booster from one to the other does not look like a use.
// Without an engine it gives 0.
int BoosterCondition::count() const {
    const TutorialController* bound = engine();
    if (!bound) {
        return 0;
    }
    const GameModel& model = bound->gameModel();
    return model.boostersInventory()->getBoostersCount(_boosterId) +
           model.rewardedBoostersInventory()->getBoostersCount(_boosterId);
}

void BoosterCondition::dispose() {
    _listeners.clear();
    TutorialCondition::dispose();
}

bool BoosterCondition::aiming() const {
    const TutorialController* bound = engine();
    const Ref<Board> board = bound ? bound->board() : nullptr;
    return board && board->getCurrentActionSelectorMode() != BoosterSelectorHelper::NONE;
}

// A booster that is only shown is complete from the start, as nothing is asked of the player. An
// aim counts as a use because the count has not dropped yet at that point.
bool BoosterCondition::isComplete() const {
    return !_clickable || count() < _countAtStart || aiming();
}

Primitives BoosterCondition::maskBounds() const {
    return _clickable && _grown ? Primitives{Primitive::oval(*_grown)} : Primitives{};
}

// Uses the bare bounds, whereas the clickable hole in maskBounds() uses the grown ones.
Primitives BoosterCondition::visibleBounds() const {
    return !_clickable && _bounds ? Primitives{Primitive::oval(*_bounds)} : Primitives{};
}

bool BoosterCondition::allowsButton(const Ref<DisplayObject>& button) const {
    const TutorialController* bound = engine();
    return bound && bound->testIsCurrentBoosterView(button);
}

// Any mode other than Flag is measured as the pen. No engine or no tool on show gives no
// rectangle.
std::optional<Rect> ToolCondition::toolRectangle() const {
    const TutorialController* bound = engine();
    if (!bound) {
        return std::nullopt;
    }
    const std::optional<Rect> tool = _mode == ToolMode::Flag ? bound->crossBounds() : bound->penBounds();
    if (!tool) {
        return std::nullopt;
    }
    return tool->inflated(TOOL_BORDER_PER_SIZE * tool->width, TOOL_BORDER_PER_SIZE * tool->height);
}

void ToolCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    useGpuDisplay(engine);
    const std::optional<Rect> tool = toolRectangle();
    const Ref<ITutorialLayer>& layer = engine.tutoLayer();
    PlayerInfo& player = *engine.gameModel().currentPlayerInfo();
    // The mode is already right, so no hand is needed; at most an arrow at the bottom edge, at
    // -90, the same direction as the 270 that arrowAt() gives for "B".
    if (player.currentMode() == _mode) {
        if (_showArrow && tool && layer) {
            layer->setArrowPosition(tool->center().x, tool->bottom(), -90);
        }
        return;
    }
    if (tool && layer) {
        layer->setHandPosition(tool->center().x, tool->center().y);
    }
    // Switching the mode here makes isComplete() true straight away, without a tap on the tool.
    if (_autoSwitch) {
        player.setCurrentMode(_mode);
    }
}

bool ToolCondition::isComplete() const {
    const TutorialController* bound = engine();
    return bound && bound->gameModel().currentPlayerInfo()->currentMode() == _mode;
}

Primitives ToolCondition::maskBounds() const {
    const std::optional<Rect> tool = toolRectangle();
    return tool ? Primitives{Primitive::oval(*tool)} : Primitives{};
}

// Compares modes rather than objects, so any ToolButton of the wanted mode is accepted; another
// kind of button fails the cast and is refused.
bool ToolCondition::allowsButton(const Ref<DisplayObject>& button) const {
    const auto tool = button.as<ToolButton>();
    return tool && tool->mode() == _mode;
}

}
