/*
 * Picks the boosters that the prompter should offer, from the health, the hurry-up signal and the
 * idle time of the player. The constructor sorts the enabled buttons into one member per kind, and
 * a member stays null if the panel has no such button. The event methods then read the grid or
 * session they are given and add or remove those buttons; no state of the grid is kept here.
 */
#include "features/boosters/PromptRules.h"

#include "domain/session/SessionModel.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline features {
namespace {

constexpr double CRITICAL_HEALTH_SHARE = 0.15;
/// The hidden cells in one line that make a row or column solver worth its price.
constexpr int WORTHWHILE_LINE = 6;

}

PromptRules::PromptRules(const Ref<BoosterPrompter>& prompter, const std::vector<Ref<BoosterView>>& buttons)
    : _prompter(prompter) {
    for (const Ref<BoosterView>& button : buttons) {
        if (!button->disabled()) {
            takePreset(button);
        }
    }
}

// If two buttons are of the same kind, the later one replaces the earlier. Kinds not listed, such
// as the sonar, are never offered.
void PromptRules::takePreset(const Ref<BoosterView>& button) {
    const BoBooster& booster = *button->boBooster();
    switch (booster.category()) {
    case BoBooster::CATEGORY_SHIELD:
        _shield = button;
        break;
    case BoBooster::CATEGORY_REFILL:
        _healthKit = button;
        break;
    case BoBooster::CATEGORY_FREEZE:
        _freeze = button;
        break;
    case BoBooster::CATEGORY_SOLVER:
        _scatter = button;
        break;
    case BoBooster::CATEGORY_SELECTOR:
        if (booster.value() == BoBooster::ACTION_SELECTOR_HORIZONTAL) {
            _row = button;
        } else if (booster.value() == BoBooster::ACTION_SELECTOR_VERTICAL) {
            _column = button;
        } else if (booster.value() == BoBooster::ACTION_SELECTOR_BLOC) {
            _area = button;
        }
        break;
    default:
        break;
    }
}

void PromptRules::onHealthChanged(const DataSession& grid, int change) const {
    if (!_healthKit) {
        return;
    }
    _healthKit->isFullDps = grid.dps() == grid.maxDps();
    // With a maximum of 100 the limit is 15: at 15 the kit is offered, at 16 the shield, and that
    // only if health has just dropped. At 0 neither is.
    const int critical = toInt32(grid.maxDps() * CRITICAL_HEALTH_SHARE);
    const bool needsHealth = grid.dps() > 0 && grid.dps() <= critical;
    const bool needsShield = _shield && grid.dps() > critical && change < 0;
    needsHealth ? _prompter->add(_healthKit) : _prompter->remove(_healthKit);
    needsShield ? _prompter->add(_shield) : _prompter->remove(_shield);
    if (!needsHealth && !needsShield) {
        _prompter->close();
    }
}

void PromptRules::onInactivity(const SessionModel& session) const {
    const bool experienced = session.maxSagaGlobalStepIndex() >= BOOSTER_ALGO;
    _prompter->add(experienced ? mostEfficient(*session.current()) : mostPlentiful());
}

// Returns null if no solver fits and there is no area button.
Ref<BoosterView> PromptRules::mostEfficient(const DataSession& grid) const {
    if (_scatter && grid.nbPlainLeft() < _scatter->boBooster()->value()) {
        return _scatter;
    }
    const int inRow = _row ? grid.nbMaxPlainRowLeft() : 0;
    const int inColumn = _column ? grid.nbMaxPlainColumnLeft() : 0;
    if (std::max(inRow, inColumn) >= WORTHWHILE_LINE) {
        // A missing solver counts as 0 and so cannot be picked here. A tie, say 7 and 7, goes to
        // the row.
        return inColumn > inRow ? _column : _row;
    }
    return _area;
}

Ref<BoosterView> PromptRules::mostPlentiful() const {
    Ref<BoosterView> best;
    for (const Ref<BoosterView>& button : {_scatter, _row, _column, _area}) {
        // The strict comparison lets the earlier button in the list win a tie.
        if (button && (!best || button->amount() > best->amount())) {
            best = button;
        }
    }
    return best;
}

}
