#pragma once

#include "domain/tuning/DpTuning.h"
#include "domain/tuning/TimeTuning.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace quarrow::inline domain {

class BoGrid;
class BoMap;
class CanvasUserInfo;

/// The player, and the place in the game of the grid that they are about to play.
struct TuningRequest {
    /// Without one, the player counts as an average one who has not paid.
    Ref<CanvasUserInfo> userInfo;
    /// The quest's complete maps, or its bonus spots won in pages' worth.
    int mapCompleteCount = 0;
    /// The steps or spots won on this map or page.
    int localLevel = 0;
    int mapIndex = 0;
    int stepIndex = 0;
    int seasonIndex = 0;
    bool isLegendary = false;
    bool isReplay = false;
    bool isTimed = false;
    TunedGridType gridType = TunedGridType::Preliminary;
    /// In days; -1 when unknown.
    int accountAge = -1;
    bool isBonus = false;
};

/// Adapts each grid to the player's skill (a bean by type). Its values describe the grid prepared last.
class TuningController : public Object {
public:
    enum Mode { EASY_MODE = 1, MEDIUM_MODE, HARD_MODE, BONUS_MODE };
    static constexpr int UNKNOWN_SKILL = -1;

    TuningController();

    /// Chooses the tunings, from which the pick-ups are then placed.
    void preinit(const TuningRequest& request);
    /// Works out the damage of a mistake and the time limit. The map is not read for a bonus grid.
    void init(const Ref<BoMap>& map, const Ref<BoGrid>& grid);

    bool initialized() const { return _initialized; }
    Mode mode() const { return _mode; }
    /// The player's corrected accuracy class, or UNKNOWN_SKILL.
    int tuningCode() const { return _tuningCode; }
    int dpHit() const { return _dpHit; }
    /// Seconds; 0 for a grid that is not timed.
    int timeLimit() const { return _timeLimit; }
    void addTimeToLimit(int time) { _timeLimit += time; }

    const DpTuning& playerDpTuning() const { return *_playerDpTuning; }
    const AffineTimeTuning& playerTimeTuning() const { return _playerTimeTuning; }
    /// Replaces the tuning of a quest's and season's bonus grids ("M1" to "L2"), and makes it the current one.
    void useBonusTuning(const std::string& key, const std::shared_ptr<DpTuning>& tuning);

private:
    std::shared_ptr<DpTuning> _playerDpTuning;
    AffineTimeTuning _playerTimeTuning;
    Mode _mode = EASY_MODE;
    int _tuningCode = 0;
    int _dpHit = 0;
    int _timeLimit = 0;
    bool _isBonus = false;
    bool _initialized = false;
};

}
