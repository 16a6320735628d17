#pragma once

#include "features/board/IGridScreen.h"
#include "lumo/sounds/MusicMediator.h"
#include "platform/display/Sprite.h"
#include "ui/screens/ScreenCommon.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline features {

/// The base of the grid screens of both layouts.
class BaseGridScreen : public ScreenCommon, public IGridScreen, public InGameScreen {
public:
    static constexpr const char* GridAppearSound = "grid_appear_mp3";

    using ScreenCommon::ScreenCommon;

    bool isKind(std::string_view kindName) const override {
        return kindName == "BaseGridScreen" || kindName == "IGridScreen" || ScreenCommon::isKind(kindName);
    }
    bool isGridComplete() const override { return _isGridComplete; }
    Ref<Sprite> fContainer() const override { return classicContainer; }
    void setTouchable(bool touchable) override { ScreenCommon::setTouchable(touchable); }

    // What the rules of a dig show, in either layout.
    /// The world whose cells and trap sounds the grid uses.
    virtual const std::string& worldId() const = 0;
    /// Where health pick-ups fly over the board.
    virtual Ref<Sprite> effectsContainer() const = 0;
    /// Shows the grid's health.
    virtual void updateDpsValue(int value) = 0;
    /// Where time pick-ups fly to; none without a clock.
    virtual std::optional<Point> clockCenter() const { return std::nullopt; }

protected:
    static constexpr const char* TryAgainSound = "grid_fue_tryagain_mp3";

    bool _isGridComplete = false;
};

}
