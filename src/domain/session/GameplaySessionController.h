#pragma once

#include "domain/progress/BaseProgressSession.h"
#include "domain/progress/IProgressCache.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

class Grid;
class ProgressController;
class SessionModel;

/// The play scope (bean "gameplaySessionController"): where the player is playing, and their progress there.
class GameplaySessionController : public Object {
public:
    enum PlayContext { CONTEXT_MAP, CONTEXT_BONUS };
    /// For preInit: leaves that index as it is.
    static constexpr int UNCHANGED = -1;

    void wire(Wiring& wiring) override;

    bool isMapContext() const { return _context == CONTEXT_MAP; }
    bool isBonusContext() const { return _context == CONTEXT_BONUS; }
    /// The map's id or the page's index, the index of the step or spot, and that of the grid in it.
    int globalScopeIdx() const { return _globalScopeIdx; }
    int localScopeIdx() const { return _localScopeIdx; }
    int gridScopeIdx() const { return _gridScopeIdx; }

    void reset();
    /// A change of context moves to the first grid of the current map, or of the box.
    void switchToMapContext();
    void switchToBonusContext(const Ref<BonusBoxModel>& bbox);
    /// Moves the scope without building anything.
    void preInit(int globalScopeIdx = UNCHANGED, int localScopeIdx = UNCHANGED, int gridScopeIdx = UNCHANGED);
    /// Moves the scope and has the session model build its grid.
    void init(int globalScopeIdx, int localScopeIdx, int gridScopeIdx, bool isRetry,
              bool enablePixelArtSubstitution = false);

    const Ref<BonusBoxModel>& currentBonusBox() const { return _bonusBox; }
    /// Both throw in the map context.
    Ref<BonusPageModel> currentPage() const;
    Ref<BonusSpotModel> currentSpot() const;
    /// The player's grid.
    Grid& currentGrid() const;

    Ref<IProgressCache> currentProgressCache() const;
    /// Empty on a map or page that has no record.
    Ref<IRGenericProgressSession> currentGenericProgress() const { return record(); }

    /// The steps or spots won on this map or page.
    int level() const { return currentProgressCache()->getLevel(_globalScopeIdx); }
    bool isNewProgress() const;
    bool isNewHighScore() const;
    bool hasWon() const;
    bool hasLost() const;
    /// In tenths of a second: the best at this step and at the next, which are BaseProgressSession::UNSCORED until
    /// won, and the best before the latest result. All are -1 without a record.
    int currentScore() const { return scoreAt(_localScopeIdx); }
    int nextScore() const { return scoreAt(_localScopeIdx + 1); }
    int previousScore() const;

    /// At this step, on this map or page, and the most that it can give.
    int starCount() const { return stars().getElemCount(_globalScopeIdx, _localScopeIdx); }
    int globalStarCount() const { return stars().getGlobalCount(_globalScopeIdx); }
    int totalStarCount() const { return stars().getExpectedTotalElements(_globalScopeIdx); }
    bool reachedTotalStarCount() const { return stars().getReachedMaxElementCount(_globalScopeIdx); }
    int treasureCount() const { return treasures().getElemCount(_globalScopeIdx, _localScopeIdx); }
    int globalTreasureCount() const { return treasures().getGlobalCount(_globalScopeIdx); }
    int totalTreasureCount() const { return treasures().getExpectedTotalElements(_globalScopeIdx); }
    bool reachedTotalTreasureCount() const { return treasures().getReachedMaxElementCount(_globalScopeIdx); }

    /// Records a win of this step or spot, in tenths of a second.
    void addScore(int score) { currentProgressCache()->addScore(score, _globalScopeIdx, _localScopeIdx); }
    void lose();
    /// Also forgets the win or loss.
    void resetNewProgressFlag();
    void resetNewHighScoreFlag();

private:
    void progressRecompute();
    Ref<BaseProgressSession> record() const;
    int scoreAt(int index) const;
    IRGameplayElementAccumulator& stars() const { return currentProgressCache()->starProgress(); }
    IRGameplayElementAccumulator& treasures() const { return currentProgressCache()->treasureProgress(); }

    Injected<ProgressController> _progressController;
    Injected<SessionModel> _sessionModel;
    PlayContext _context = CONTEXT_MAP;
    int _globalScopeIdx = 0;
    int _localScopeIdx = 0;
    int _gridScopeIdx = 0;
    Ref<BonusBoxModel> _bonusBox;
};

}
