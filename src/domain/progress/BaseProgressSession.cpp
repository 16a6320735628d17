/*
 * Applies results to the lists of scores and stars, and sets the flags that tell what the latest
 * one changed. Because the level is the length of the score list, storing a score at that index is
 * what moves the player on. Lists read from a record are cut and clamped, with a warning for
 * dropped entries.
 */
#include "domain/progress/BaseProgressSession.h"

#include "lumo/errors/Warning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr int NO_SCORE = -1;

}

int BaseProgressSession::previousScoreAt(int index) const {
    return index < _previousScore.size() ? _previousScore.at(index).value_or(0) : NO_SCORE;
}

void BaseProgressSession::addScore(int index, int value) {
    warnOfGap(_score, FIELD_SCORE, index);
    _progressState = STATE_WON;
    _previousScore = {};
    // Has to come before the new score is stored. A fresh list with this one entry is what makes
    // previousScoreAt() tell the indexes below from those above.
    _previousScore.set(index, _score.at(index).value_or(NO_SCORE));

    const bool isNext = index == level();
    const int best = scoreOfIndex(index);
    _isNewProgress |= isNext;
    // At level 5, index 5 is kept whatever its score and index 6 is not kept. Index 2 is kept when
    // it beats its best, so 250 replaces 300. A hole reads as UNSCORED, which any lower score
    // beats, and a best below NO_SCORE is replaced too.
    _isNewHighScore = isNext || (index < level() && (value < best || best < NO_SCORE));
    if (_isNewHighScore) {
        _score.set(index, value);
    }
}

void BaseProgressSession::updateStars(int index, int nb) {
    warnOfGap(_stars, FIELD_STARS, index);
    _stars.set(index, std::max(nb, _stars.at(index).value_or(nb)));
}

void BaseProgressSession::resetNewProgress() {
    _isNewProgress = false;
    _progressState = STATE_UNDEFINED;
}

Json BaseProgressSession::dump() const {
    return {{FIELD_SCORE, _score.toObject()}, {FIELD_STARS, _stars.toObject()}};
}

SparseList BaseProgressSession::starsFromObject(const Json& values) {
    SparseList stars = SparseList::fromObject(values);
    stars.clampTo(0, MAX_STARS);
    return stars;
}

Json BaseProgressSession::bounded(Json list, std::string_view what, std::size_t most) const {
    if (list.is_array() && list.size() > most) {
        warning(fmt::format("Progress sync dropped {} {} entries on {} {}, which holds {}", list.size() - most, what,
                            typeName(), debugId, most));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
    }
    return list;
}

void BaseProgressSession::warnOfGap(const SparseList& list, std::string_view name, int index) const {
    // Index 0 has none before it that could be missing.
    if (index != 0 && !list.has(index - 1)) {
        warning(fmt::format("Gap detected in {0} progress {1} value, missing index {2} on {0} {3} - {4}", typeName(),
                            name, index - 1, debugId, json::write(dump())));
    }
}

}
