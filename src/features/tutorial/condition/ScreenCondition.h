#pragma once

#include "features/tutorial/condition/TutorialCondition.h"

#include <string>

namespace quarrow::inline features {

/// Waits until a screen of the class is shown and no screen change is running.
class ScreenCondition : public TutorialCondition {
public:
    /// A class name such as "MapSelectorScreen".
    explicit ScreenCondition(std::string screenClass) : _screenClass(std::move(screenClass)) {}

    void start(TutorialController& engine) override;
    void dispose() override;
    bool isComplete() const override;

private:
    std::string _screenClass;
};

}
