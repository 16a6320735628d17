#pragma once

#include "features/board/IGridScreen.h"
#include "platform/display/Sprite.h"
#include "ui/screens/ScreenCommon.h"

#include <string_view>

namespace quarrow::inline features {

/// The base of the grid screens of both layouts.
class BaseGridScreen : public ScreenCommon, public IGridScreen {
public:
    static constexpr const char* GridAppearSound = "grid_appear_mp3";

    using ScreenCommon::ScreenCommon;

    bool isKind(std::string_view kindName) const override {
        return kindName == "BaseGridScreen" || kindName == "IGridScreen" || ScreenCommon::isKind(kindName);
    }
    bool isGridComplete() const override { return _isGridComplete; }
    Ref<Sprite> fContainer() const override { return classicContainer; }
    void setTouchable(bool touchable) override { ScreenCommon::setTouchable(touchable); }

protected:
    static constexpr const char* TryAgainSound = "grid_fue_tryagain_mp3";

    bool _isGridComplete = false;
};

}
