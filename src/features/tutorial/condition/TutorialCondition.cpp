/*
 * Links a condition to the engine that runs its step and provides the one way to end that step.
 * start() stores the engine, update() checks isComplete(), and complete() advances the engine
 * before it cleans up. A composite forwards these calls to its parts and merges their answers.
 */
#include "features/tutorial/condition/TutorialCondition.h"

#include "features/tutorial/TutorialController.h"

#include <algorithm>

namespace quarrow::inline features {

void TutorialCondition::start(TutorialController& engine) {
    _engine = &engine;
}

void TutorialCondition::dispose() {
    // Not Object::dispose: a stored script starts the same condition again.
}

void TutorialCondition::update() {
    if (_engine && isComplete()) {
        complete();
    }
}

// The order matters: dispose() overrides reach the dispatcher through engine(), so the engine is
// forgotten last. If nextStep() already disposed of the condition, the second dispose() does no
// harm. An unbound condition is only disposed of.
void TutorialCondition::complete() {
    // The engine may release this condition, close its script and drop the overlay before it returns.
    const Ref<TutorialCondition> self = this;
    if (TutorialController* engine = _engine.get()) {
        engine->nextStep();
    }
    dispose();
    _engine = nullptr;
}

bool TutorialCondition::isStarted() const {
    return static_cast<bool>(_engine);
}

TutorialController* TutorialCondition::engine() const {
    return _engine.get();
}

// Parts receive the engine itself, so a part that completes asks for the next step directly,
// without asking the composite.
void CompositeCondition::start(TutorialController& engine) {
    TutorialCondition::start(engine);
    // A part may end the step, and the engine may then change the list, while the parts start.
    const Conditions parts = _subConditions;
    for (const Ref<TutorialCondition>& part : parts) {
        part->start(engine);
    }
}

void CompositeCondition::dispose() {
    const Conditions parts = _subConditions;
    for (const Ref<TutorialCondition>& part : parts) {
        part->dispose();
    }
}

bool CompositeCondition::isComplete() const {
    // An empty list counts as complete, while the any_of answers below are false for it: no cell
    // or button is allowed.
    return std::ranges::all_of(_subConditions, [](const auto& part) { return part->isComplete(); });
}

Primitives CompositeCondition::maskBounds() const {
    Primitives holes;
    for (const Ref<TutorialCondition>& part : _subConditions) {
        std::ranges::copy(part->maskBounds(), std::back_inserter(holes));
    }
    return holes;
}

Primitives CompositeCondition::visibleBounds() const {
    Primitives holes;
    for (const Ref<TutorialCondition>& part : _subConditions) {
        std::ranges::copy(part->visibleBounds(), std::back_inserter(holes));
    }
    return holes;
}

bool CompositeCondition::allows(Point cell) const {
    return std::ranges::any_of(_subConditions, [cell](const auto& part) { return part->allows(cell); });
}

bool CompositeCondition::allowsButton(const Ref<DisplayObject>& button) const {
    return std::ranges::any_of(_subConditions, [&button](const auto& part) { return part->allowsButton(button); });
}

bool CompositeCondition::hasBlocCursor() const {
    return std::ranges::any_of(_subConditions, [](const auto& part) { return part->hasBlocCursor(); });
}

}
