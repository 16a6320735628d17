#pragma once

#include "platform/display/Bitmap.h"
#include "platform/library/Clip.h"
#include "ui/popups/formaters/BaseContentFormater.h"

namespace quarrow::inline features {

/// Phrases the mission of a grid: which of how many it is, its time limit, and the pictures that go with it.
class GridTransitionFormater final : public BaseContentFormater {
public:
    static constexpr double NO_TIME_LIMIT = -1;

    /// The index counts from 0, the size is the board's row count and the limit is in seconds. Only the popup between
    /// grids needs a snapshot.
    GridTransitionFormater(int gridIndex, int gridsCount, const Ref<Bitmap>& gridSnapshot, int gridSize,
                           double timeLimit = NO_TIME_LIMIT, bool preliminary = true, bool treasure = false);

    std::string missionTitle() const;
    std::string missionDescription() const;
    /// How many grids are left.
    std::string description() const override;
    /// Both make a new object at each call.
    Ref<Clip> missionCharacter() const;
    Ref<DisplayObject> picture() override;

    const Ref<Bitmap>& gridSnapshot() const { return _gridSnapshot; }
    int gridSize() const { return _gridSize; }
    int currentGridIndex() const { return _gridIndex; }
    int totalGrids() const { return _gridsCount; }
    double timelimit() const { return _timeLimit; }
    bool isTimed() const { return _timeLimit > 0; }

private:
    enum Kind { Preliminary, Treasure, Star };

    int _gridIndex;
    int _gridsCount;
    Ref<Bitmap> _gridSnapshot;
    int _gridSize;
    double _timeLimit;
    Kind _kind;
};

}
