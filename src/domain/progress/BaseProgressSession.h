#pragma once

#include "domain/progress/SparseList.h"
#include "platform/core/Object.h"

#include <limits>
#include <string>
#include <string_view>

namespace quarrow::inline domain {

/// The results on one map or bonus page, by step or spot index. A score is a play time in tenths of a second, so lower
/// is better. The flags describe the latest result and are never stored.
class BaseProgressSession : public Object {
public:
    static constexpr const char* FIELD_SCORE = "score";
    static constexpr const char* FIELD_STARS = "stars";
    static constexpr int MAX_STARS = 3;
    static constexpr int UNSCORED = std::numeric_limits<int>::max();

    const SparseList& score() const { return _score; }
    const SparseList& stars() const { return _stars; }
    /// The number of indexes won, which is also the next one to play.
    int level() const { return _score.size(); }
    int scoreOfIndex(int index) const { return _score.at(index).value_or(UNSCORED); }
    int starsCountOfIndex(int index) const { return _stars.at(index).value_or(0); }
    /// What the latest result found at its index, -1 for nothing. Indexes below it give 0, and those above -1.
    int previousScoreAt(int index) const;
    virtual bool hasTriedIndex(int index) const { return _score.has(index); }
    virtual bool hasAllKeys() const { return true; }

    bool hasWon() const { return _progressState == STATE_WON; }
    bool hasLost() const { return _progressState == STATE_LOST; }
    bool isNewHighScore() const { return _isNewHighScore; }
    bool isNewProgress() const { return _isNewProgress; }

    /// Applies a won result. One beyond the next index is warned about and not kept.
    void addScore(int index, int value);
    /// Stars only rise.
    void updateStars(int index, int nb);
    void lose() { _progressState = STATE_LOST; }
    void resetNewHighScore() { _isNewHighScore = false; }
    /// Also forgets whether the latest result was a win or a loss.
    void resetNewProgress();

    /// Names the record in warnings.
    std::string debugId;

protected:
    virtual std::string_view typeName() const { return "generic"; }
    /// The record as a warning shows it.
    virtual Json dump() const;
    static SparseList starsFromObject(const Json& values);
    /// The list without the entries beyond the first `most`, which are damage: they are dropped with a warning.
    Json bounded(Json list, std::string_view what, std::size_t most) const;

    SparseList _score;
    SparseList _stars;

private:
    enum ProgressState { STATE_UNDEFINED, STATE_WON, STATE_LOST };

    void warnOfGap(const SparseList& list, std::string_view name, int index) const;

    SparseList _previousScore;
    ProgressState _progressState = STATE_UNDEFINED;
    bool _isNewProgress = false;
    bool _isNewHighScore = false;
};

using IRGenericProgressSession = const BaseProgressSession;

/// Progress records that are looked up by their id as a text.
class IListSession {
public:
    virtual ~IListSession() = default;
    virtual Ref<BaseProgressSession> getBaseProgress(const std::string& id) const = 0;
};

}
