/*
 * Keeps a string of letters for each random test and one letter drawn from it. The constructor
 * draws from built-in strings, so results exist before init(), which then replaces the strings
 * that the configuration gives and draws those again.
 */
#include "lumo/context/TamselRandTest.h"

#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline lumo {

TamselRandTest& TamselRandTest::instance() {
    return Runtime::get<TamselRandTest>();
}

TamselRandTest::TamselRandTest() {
    _params = {
        {SHARE_SPOT_BOOSTER, "abbbbbbbb"}, {SHARE_FIND_TREASURE, "aabbbcdddd"},
        {SHARE_MAP_COMPLETED, "aaabb"},    {MAP_END_INVITE_INTERSTITIAL, "a"},
        {GIVE_UP_HP_INVITE, "a"},          {END_GRID_SHARE, "a"},
        {LANDING_SPECIAL_OFFER, "a"},      {BANK_SPECIAL_OFFER, "a"},
        {RANDOM_PIXEL_ART, "a"},
    };
    for (const auto& [key, variant] : _params) {
        draw(key);
    }
}

void TamselRandTest::init(const Json& variants) {
    for (auto& [key, variant] : _params) {
        // Only the keys known from the constructor are looked up, and a key without a given result
        // keeps its string and its earlier draw.
        if (const auto given = json::text(json::field(json::field(variants, key), "result"))) {
            variant = *given;
            draw(key);
        }
    }
}

std::string TamselRandTest::getParams(const std::string& key) const {
    return _params.contains(key) ? _params.at(key) : "";
}

std::optional<std::string> TamselRandTest::getVal(const std::string& key) const {
    return _results.contains(key) ? std::optional(_results.at(key)) : std::nullopt;
}

void TamselRandTest::shuffle(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        draw(key);
    }
}

void TamselRandTest::draw(const std::string& key) {
    const std::string variant = getParams(key);
    // One position is drawn, so repeated letters weigh more: in aaabb, a has three positions out
    // of five and b has two.
    _results[key] = variant.substr(RandomSource::instance().below(static_cast<int>(variant.size())), 1);
}

}
