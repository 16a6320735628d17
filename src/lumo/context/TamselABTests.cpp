/*
 * Defines what the letters of the A/B tests stand for and answers questions from the tests the
 * player is in. init() hands the table to ABTestInfo, and getAB() finds the player's test through
 * TamselConfig. showNoAdsIcon() and getAdsFactor() call getAB() with its check on, so they throw
 * when the player is not in their test.
 */
#include "lumo/context/TamselABTests.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo::TamselABTests {
namespace {

using Factors = std::vector<int>;

/// The values of the letters "a", "b", "c" and so on.
ABTestInfo::Letters fromA(std::initializer_list<ABValue> values) {
    ABTestInfo::Letters letters;
    // Letters follow the order of the values: {1, 2, 3} becomes a = 1, b = 2, c = 3. Inserting a
    // value before others would give those others new letters.
    char letter = 'a';
    for (const ABValue& value : values) {
        letters[std::string(1, letter++)] = value;
    }
    return letters;
}

ABTestInfo::Letters pocketTuning() {
    using Params = PocketTuningParams;
    auto letters = fromA(
        {Params{0.7, 1.3, 1.3}, Params{0.8, 1.2, 1.2}, Params{0.9, 1.1, 1.1}, Params{1, 1, 1}, Params{1, 0.8, 0.8}});
    // Set by name, since z does not follow on from the letters a to e above.
    letters["z"] = Params{0.9, 1, 1};
    return letters;
}

ABTestInfo::Letters reengageNotifications() {
    using Params = ReengageNotifParams;
    return fromA({Params{false, false, false}, Params{true, false, false}, Params{true, false, true},
                  Params{true, true, false}, Params{true, true, true}});
}

ABTestInfo::Letters highChurnGrids() {
    const GridReplacements easier{{3723, 3722}, {3817, 3762}, {3771, 3753}, {3789, 3784}, {3786, 3746},
                                  {3793, 3782}, {3825, 3761}, {3743, 3783}, {3744, 3741}};
    return fromA({std::monostate(), easier});
}

ABTestInfo::Letters pocketLevelTuning() {
    using Params = PocketLevelTuningParams;
    return fromA(
        {Params{"P", "S"}, Params{"Q", "S"}, Params{"R", "S"}, Params{"P", "T"}, Params{"Q", "T"}, Params{"R", "T"}});
}

ABTestInfo::Letters nonSolvableFailures() {
    using Params = NonSolvableParams;
    return fromA({Params{false, false}, Params{true, false}, Params{true, true}});
}

ABTestInfo::Letters adFactors() {
    return fromA({
        Factors{0, 0},
        Factors{0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11},
        Factors{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
        Factors{1, 3, 5, 7, 9, 10, 11, 12, 13, 14},
        Factors{1, 4, 7, 10, 12, 14},
    });
}

}

void init() {
    // Equal values may stand under several letters: in STARTER_GEMS_AVAILABLE both b and e mean
    // 72, yet they remain separate letters.
    ABTestInfo::setParameters({
        {INIT_HP, fromA({1, 2, 3})},
        {REVERSE_BANK_LINEUP, fromA({false, true})},
        {PRE_SELECT_FRIENDS, fromA({true, false})},
        {POCKET_TUNING, pocketTuning()},
        {CUTSCENE_DISPLAY, fromA({true, false})},
        {SMART_GRID_SEED, fromA({0, 1, 2, 3, 4})},
        {SMART_LESS_RET_SELECTOR, fromA({false, true})},
        {ASK_RATING, fromA({false, true})},
        {BIGGER_HINTS, fromA({false, true})},
        {REENGAGE_NOTIF, reengageNotifications()},
        {PATCH_HIGH_CHURN_PHONE_GRIDS, highChurnGrids()},
        {POCKET_LEVEL_TUNING, pocketLevelTuning()},
        {PHONE_HP_REFILL, fromA({15, 20, 30, 45, 60})},
        {AVOID_NON_SOLVABLE_FAILURES, nonSolvableFailures()},
        {STARTER_GEMS_AVAILABLE, fromA({-1, 72, 40, 0, 72, 40, 0})},
        {ACTIVATE_GATING, fromA({true, false})},
        {POCKET_MAX_DP_TUNING, fromA({9, 7, 6, 5, 3})},
        {INCREASE_ADS, adFactors()},
        {PROMO_ICON_REMOVE_ADS, fromA({-1, 3, 2, 1})},
    });
}

Ref<ABTestInfo> getAB(std::string_view id, bool noSafeCheck) {
    Ref<ABTestInfo> test = TamselConfig::instance().getABTestInfo(id);
    if (!test && !noSafeCheck) {
        throw Error(fmt::format("missing ab test:{}", id));
    }
    return test;
}

bool showNoAdsIcon() {
    const int period = getAB(PROMO_ICON_REMOVE_ADS)->intValue();
    const int shown = settingsContext().globalAdsCounter;
    // The first check also keeps a period of 0 or -1 from reaching the division. With a period of
    // 3, the answer is true at 3, 6, 9 advertisements and so on, but not at 0.
    return period > 0 && shown > 0 && shown % period == 0;
}

int getAdsFactor(int index) {
    const auto factors = getAB(INCREASE_ADS)->valueAs<Factors>();
    if (!factors) {
        return 0;
    }
    // The index is raised to at least 1 before it becomes unsigned, then held to the last entry.
    // For {1, 4, 7, 10, 12, 14}, index 0 or 1 gives 4, index 2 gives 7 and index 9 gives 14.
    return factors->at(std::min<std::size_t>(std::max(index, 1), factors->size() - 1));
}

bool fueVoice() {
    return TamselConfig::instance().lang().starts_with("en");
}

}
