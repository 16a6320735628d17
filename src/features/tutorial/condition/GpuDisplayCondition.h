#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

struct GpuDisplayOptions {
    Ref<DisplayObject> object;
    double border = 0;
    /// A key of ALIGN_COORDS; any other text places no arrow.
    std::string alignment = "C";
    bool oval = true;
    /// The hole is one to press through, and the object is an allowed button.
    bool clickable = false;
    std::string objectPath;
    std::string containerClass;
};

/// Shows an object of the GPU scene through a hole, with an arrow at one of its sides. It is complete from the start.
class GpuDisplayCondition : public TutorialCondition {
public:
    using Options = GpuDisplayOptions;

    explicit GpuDisplayCondition(Options options = {}) : _options(std::move(options)) {}

    void start(TutorialController& engine) override;
    /// Lets go of the object found at the start; a stored script finds it again at its next run.
    void dispose() override;
    Primitives maskBounds() const override;
    Primitives visibleBounds() const override;
    bool allowsButton(const Ref<DisplayObject>& button) const override;

    const std::optional<Rect>& bounds() const { return _bounds; }
    const Ref<DisplayObject>& dObject() const { return _object; }

protected:
    Options _options;
    Ref<DisplayObject> _object;
    std::optional<Rect> _bounds;

private:
    Primitives hole() const;
};

}
