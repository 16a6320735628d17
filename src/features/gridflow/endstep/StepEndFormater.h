#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "ui/popups/formaters/BaseContentFormater.h"

#include <optional>

namespace quarrow::inline domain {
class GameplaySessionController;
class SessionModel;
}

namespace quarrow::inline features {

/// What the popups at the end of a step show, as it stood when the step ended.
class StepEndFormater final : public BaseContentFormater {
public:
    /// The size is the board's row count. The treasure counts only on a map.
    StepEndFormater(const Ref<Sprite>& gridScreen, const SessionModel& session, const GameplaySessionController& scope,
                    const Ref<Bitmap>& gridSnapshot, int gridSize, const Ref<BaseItemInfo>& treasure = nullptr);

    Ref<Sprite> gpuContainer() const { return _gridScreen; }
    const Ref<Bitmap>& gridSnapshot() const { return _gridSnapshot; }
    int gridSize() const { return _gridSize; }
    int gridWidth() const { return _gridWidth; }
    int gridHeight() const { return _gridHeight; }
    /// The time of this play; and the same again when it is the step's best.
    const std::string& oldTime() const { return _oldTime; }
    const std::optional<std::string>& newTime() const { return _newTime; }
    /// The step's best, this play included.
    int starAmount() const { return _starAmount; }
    const Ref<BaseItemInfo>& treasureInfo() const { return _treasure; }
    /// The treasure was the player's before this play.
    bool ownTreasure() const { return _ownTreasure; }

    /// The gem counter of the heads-up display, which the continue offer lifts above its shade.
    Weak<DisplayObject> menuPpCounter;

private:
    Ref<Sprite> _gridScreen;
    Ref<Bitmap> _gridSnapshot;
    int _gridSize;
    int _gridWidth;
    int _gridHeight;
    std::string _oldTime;
    std::optional<std::string> _newTime;
    int _starAmount;
    Ref<BaseItemInfo> _treasure;
    bool _ownTreasure;
};

}
