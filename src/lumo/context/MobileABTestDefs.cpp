/*
 * Assigns each A/B test a letter, fixed or chosen by a digit of the private id. The constructor
 * builds the table of tests and calls init(), which turns the table into ABTestInfo objects once
 * the id is known. Lookups use those objects, while the list of names comes from the table and so
 * works before any letter exists.
 */
#include "lumo/context/MobileABTestDefs.h"

#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/errors/Warning.h"
#include "lumo/utils/System.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

constexpr int PRIVATE_ID_LENGTH = 19;
constexpr std::nullopt_t FIXED = std::nullopt;
constexpr bool PHONE_ONLY = false;

}

MobileABTestDefs::MobileABTestDefs() {
    using namespace TamselABTests;
    // Ten letters map the digits 0 to 9: "aaaaabbbbb" gives a for 0 to 4 and b for 5 to 9. Choices
    // that depend on layout or platform are made here once; init() does not revisit them.
    _entries = {
        {INIT_HP, "a"},
        {REVERSE_BANK_LINEUP, "b"},
        {PRE_SELECT_FRIENDS, "a"},
        {POCKET_TUNING, "z", FIXED, PHONE_ONLY},
        {CUTSCENE_DISPLAY, "aaaaabbbbb", 17, PHONE_ONLY},
        {SMART_GRID_SEED, "aabbccddee", 16, PHONE_ONLY},
        {SMART_LESS_RET_SELECTOR, "a", FIXED, PHONE_ONLY},
        {ASK_RATING, "aaaaabbbbb", 14},
        {BIGGER_HINTS, "b", FIXED, PHONE_ONLY},
        {REENGAGE_NOTIF, settingsContext().isSmartLayout ? "d" : "b"},
        {PATCH_HIGH_CHURN_PHONE_GRIDS, "a", FIXED, PHONE_ONLY},
        {POCKET_LEVEL_TUNING, "a", FIXED, PHONE_ONLY},
        {PHONE_HP_REFILL, "c", FIXED, PHONE_ONLY},
        {AVOID_NON_SOLVABLE_FAILURES, "c"},
        {STARTER_GEMS_AVAILABLE, "g"},
        {ACTIVATE_GATING, "b"},
        System::isIOS() ? ABTestStruct{POCKET_MAX_DP_TUNING, "d"} : ABTestStruct{POCKET_MAX_DP_TUNING, "aabbccddee", 2},
        {INCREASE_ADS, System::isIphone() ? "c" : "d"},
        {PROMO_ICON_REMOVE_ADS, System::isIOS() ? "c" : "b"},
    };
    init();
}

void MobileABTestDefs::init() {
    const std::string& privateId = MobileIds::ids().private_id;
    if (privateId.empty()) {
        return;
    }
    // Cleared first so that a repeated init() replaces the letters instead of adding duplicates.
    _tests.clear();
    for (const ABTestStruct& entry : _entries) {
        _tests.push_back(make<ABTestInfo>(entry.name, entry.letterFor(privateId)));
    }
}

std::vector<std::string> MobileABTestDefs::allABTestNames() const {
    std::vector<std::string> names;
    for (const ABTestStruct& entry : _entries) {
        if (entry.tablet || settingsContext().isSmartLayout) {
            names.emplace_back(entry.name);
        }
    }
    return names;
}

std::string_view MobileABTestDefs::ABTestStruct::letterFor(std::string_view privateId) const {
    if (digit) {
        // For digit 17 the index is 19 - 17 = 2; a '7' there picks cases[7], which is b in
        // "aaaaabbbbb". Digit 1 would be the last character of a full-length id.
        const auto place = static_cast<std::size_t>(PRIVATE_ID_LENGTH - *digit);
        if (place < privateId.size() && privateId[place] >= '0' && privateId[place] <= '9') {
            // Needs ten letters in cases, since substr() throws when the position lies past the
            // end.
            return cases.substr(privateId[place] - '0', 1);
        }
        warning(fmt::format("digit out of range: {}/{}/{}", name, *digit, privateId.size()));
    }
    // Serves fixed tests, and also ids that are too short or have no digit at that place, after
    // the warning.
    return cases.substr(0, 1);
}

}
