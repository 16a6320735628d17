#include "drive/Player.h"
#include "drive/PlayerScene.h"

#include "domain/puzzle/Grid.h"
#include "domain/tutorial/TutorialGate.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/BoosterCondition.h"
#include "features/tutorial/condition/ButtonCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/text/TextField.h"

namespace quarrow::inline drive {

using namespace scene;

namespace {

/// The first part of the condition, or the condition itself, that is a T.
template <class T>
const T* partOf(const Ref<TutorialCondition>& condition) {
    if (const auto found = condition.as<T>()) {
        return found.get();
    }
    if (const auto composite = condition.as<CompositeCondition>()) {
        for (const Ref<TutorialCondition>& part : composite->subConditions()) {
            if (const T* found = partOf<T>(part)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// The button that a lesson waits on, which may lie inside a larger hole, such as a row of the gem bank.
Ref<DisplayObject> lessonButton(const Ref<TutorialCondition>& condition) {
    if (const auto* classic = partOf<ButtonCondition>(condition); classic && classic->button()) {
        return classic->button();
    }
    if (const auto* gpu = partOf<GpuButtonCondition>(condition); gpu && gpu->hitObject()) {
        return gpu->hitObject();
    }
    return nullptr;
}

}

std::string Player::followTutorial() {
    const TutorialGate& tutorial = TutorialGate::instance();
    std::vector<Ref<DialogItem>> dialogs;
    if (const Ref<DisplayObject> layer = tutorial.tutoLayerBase()) {
        collect(layer, dialogs);
    }
    noteLessons(dialogs);
    // A dialog goes on by its next button, or by the skip button of a step that only shows something.
    for (const Ref<DialogItem>& dialog : dialogs) {
        for (const Ref<PassButton>& button : {dialog->next(), dialog->skipSmall(), dialog->skipBig()}) {
            if (button && isShown(button)) {
                const Point at = referenceCenter(*button);
                return tap(at.x, at.y, "the tutorial's next button");
            }
        }
    }
    // The phone's lessons have no next button: a label asks for a tap anywhere, and a tap on it passes the step.
    const auto* controller = dynamic_cast<const TutorialController*>(&tutorial);
    if (const auto layer = controller && isPhone() ? controller->tutoLayer().as<TutorialLayer>() : nullptr) {
        if (const Ref<TextField>& label = layer->skipLabel(); label && isShown(label)) {
            const Point at = referenceCenter(*label);
            return tap(at.x, at.y, "anywhere, as the lesson asks");
        }
    }
    // A guide's tip is its origin, on whatever it points at.
    if (const Ref<DisplayObject> guide = tutorial.tutorialGuide(); guide && isShown(guide) && !onGrid()) {
        const Point at = toReference(*guide).apply(guide->localToGlobal({0, 0}));
        return tap(at.x, at.y, "where the tutorial points");
    }
    return followLesson();
}

std::string Player::followLesson() {
    const auto* tutorial = dynamic_cast<TutorialController*>(&TutorialGate::instance());
    const Ref<TutorialStep> step = tutorial ? tutorial->currentStep() : nullptr;
    if (!step || step->free() || !step->condition()) {
        return {};
    }
    // A popup stands above the scene: a lesson on the scene waits for it to go, as a player closes it first.
    if (partOf<GpuButtonCondition>(step->condition()) && MessageBoxManager::instance().messageBoxCount() > 0) {
        return {};
    }
    // A lesson that asks for cells, such as the crosses of the cross tool's lesson, wants those that are still open.
    if (const auto* cells = partOf<GridInteractiveCondition>(step->condition())) {
        const std::optional<GridLook> grid = GridLook::take();
        for (const Point cell : cells->clickableCells()) {
            if (!grid || cell.x < 0 || cell.y < 0 || cell.x >= grid->width) {
                continue;
            }
            const auto index = static_cast<std::size_t>(cell.y * grid->width + cell.x);
            if (index < grid->cells.size() && grid->cells.at(index) == Grid::UNKNOWN) {
                return tap(grid->centers.at(index).x, grid->centers.at(index).y, "a cell that the lesson shows");
            }
        }
    }
    // A lesson that opens the grid, such as one that waits for its end, has its cells played as any grid's.
    if (const std::optional<GridLook> grid = onGrid() ? GridLook::take() : std::nullopt; grid && grid->playable) {
        const std::vector<std::size_t> open = grid->unsolved();
        if (std::ranges::any_of(open, [&](std::size_t cell) {
                return tutorial->isCellAllowed(static_cast<int>(cell) % grid->width,
                                               static_cast<int>(cell) / grid->width);
            })) {
            return {};
        }
    }
    if (const Ref<DisplayObject> button = lessonButton(step->condition()); button && isShown(button)) {
        const Point at = referenceCenter(*button);
        return tap(at.x, at.y, "the button that the lesson shows");
    }
    // Otherwise what the lesson lets be touched: a booster, a tool, a counter, a pin.
    if (const Primitives holes = step->condition()->maskBounds(); !holes.empty()) {
        const Point centre = holes.front().box().center();
        return tap(centre.x, centre.y, "what the lesson points at");
    }
    return {};
}

bool Player::giftWaits() {
    const TutorialController& engine = TutorialController::instance();
    const Ref<TutorialStep> step = engine.active() ? engine.currentStep() : nullptr;
    return step && partOf<BoosterCondition>(step->condition());
}

}
