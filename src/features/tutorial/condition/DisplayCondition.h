#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

struct DisplayOptions {
    double border = 0;
    /// Measures the opaque pixels rather than the bounds.
    bool pixelPerfect = false;
    std::string cursorAlignment = "C";
    bool oval = true;
    /// The alignment pair; taken from ALIGN_COORDS when absent.
    std::optional<Point> cursorPair;
    /// Degrees; the alignment's own angle when absent.
    std::optional<double> cursorAngle;
};

/// Shows an object of the classic layer through a hole, with an arrow. Its presets measure GPU targets themselves.
class DisplayCondition : public TutorialCondition {
public:
    using Options = DisplayOptions;

    explicit DisplayCondition(Ref<DisplayObject> object, Options options = {});

    void start(TutorialController& engine) override;
    Primitives visibleBounds() const override;

protected:
    /// The rectangle on the stage, before the border.
    virtual std::optional<Rect> measure() const;

    Ref<DisplayObject> _object;
    Options _options;
    std::optional<Rect> _bounds;
};

/// The grid timer's icon, for the time freezer.
class FreezeCondition : public DisplayCondition {
public:
    FreezeCondition();

    void start(TutorialController& engine) override;

protected:
    std::optional<Rect> measure() const override;
};

/// The health heart of the grid screen, faded in, with an arrow at its right.
class HealthKitCondition : public DisplayCondition {
public:
    static constexpr double ARROW_FADE_DELAY_MS = 2000;

    explicit HealthKitCondition(std::optional<Point> cursorPair = std::nullopt,
                                std::optional<double> cursorAngle = std::nullopt);

    void start(TutorialController& engine) override;

protected:
    std::optional<Rect> measure() const override;

private:
    void fadeArrows();
};

}
