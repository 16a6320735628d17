#pragma once

#include "features/tutorial/Primitive.h"
#include "platform/core/Object.h"

#include <vector>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline features {

class TutorialController;

/// What a tutorial step waits on. It also tells the overlay which holes to cut in the shade, and answers which cells
/// and buttons the player may use while its step runs. A condition of a stored script is started again at each replay,
/// so it sets up its whole run in start(); dispose() may be called several times.
class TutorialCondition : public Object {
public:
    /// Binds the condition to the engine that runs its step.
    virtual void start(TutorialController& engine);
    /// Drops listeners and timers; harmless when repeated. The condition stays usable for a later start.
    void dispose() override;

    /// Ends the step when the condition is bound and complete.
    void update();
    virtual bool isComplete() const { return true; }
    /// Asks the engine for the next step, releases the condition and forgets the engine. The engine may dispose of the
    /// condition, its script and the overlay meanwhile.
    void complete();

    /// The holes over what the player is meant to touch.
    virtual Primitives maskBounds() const { return {}; }
    /// The holes over what the player is only shown.
    virtual Primitives visibleBounds() const { return {}; }
    bool isStarted() const;
    /// A cell of the grid in play: x the column, y the row.
    virtual bool allows(Point /*cell*/) const { return false; }
    /// A button of the GPU scene.
    virtual bool allowsButton(const Ref<DisplayObject>& /*button*/) const { return false; }
    /// The overlay's GPU hand takes the board's cell cursor.
    virtual bool hasBlocCursor() const { return false; }

protected:
    /// The engine, or empty while the condition is not started.
    TutorialController* engine() const;

private:
    Weak<TutorialController> _engine;
};

/// All of its parts: it is complete when every part is.
class CompositeCondition : public TutorialCondition {
public:
    using Conditions = std::vector<Ref<TutorialCondition>>;

    explicit CompositeCondition(Conditions subConditions = {}) : _subConditions(std::move(subConditions)) {}

    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override;
    Primitives maskBounds() const override;
    Primitives visibleBounds() const override;
    bool allows(Point cell) const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;
    bool hasBlocCursor() const override;

    /// The list itself, which the engine cuts back and appends to.
    Conditions& subConditions() { return _subConditions; }

private:
    Conditions _subConditions;
};

/// A composite of exactly two conditions, first then second.
class DualCondition : public CompositeCondition {
public:
    DualCondition(Ref<TutorialCondition> first, Ref<TutorialCondition> second)
        : CompositeCondition({std::move(first), std::move(second)}) {}
};

}
