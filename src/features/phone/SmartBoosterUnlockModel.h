#pragma once

#include <vector>

namespace quarrow::inline features {

/// The phone's fixed table of the levels that unlock each booster, and the boosters unlocked since the last init.
class SmartBoosterUnlockModel {
public:
    struct Entry {
        int level;
        int boosterId;
    };
    static constexpr Entry TABLE[] = {{6, 15}, {11, 16}, {17, 78}, {20, 74}, {24, 77}, {28, 76}};

    static constexpr int totalBoosterUnlockable() { return int(std::size(TABLE)); }

    void init() { _unlocked.clear(); }
    const std::vector<int>& unlockedBoosters() const { return _unlocked; }
    /// Appends the booster of exactly that level, once.
    void checkBoosterUnlock(int level);

private:
    std::vector<int> _unlocked;
};

}
