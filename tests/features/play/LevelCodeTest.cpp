/*
 * Checks the text code built from a level's place: bonus flag, quest letter, then season, map and
 * step, each counted from one and padded to two digits.
 */
#include "features/play/LevelCode.h"

#include <gtest/gtest.h>

namespace quarrow {
namespace {

TEST(LevelCodeTest, NamesThePlaceKindQuestSeasonMapAndStepFromOne) {
    // Fields left out keep their defaults, so a step index of 9 alone reads as the main quest's
    // first season and map, step 10.
    const std::pair<LevelPlace, std::string_view> cases[] = {
        {{.stepIndex = 9}, "B0M01E01S10"},
        {{.bonusPage = true, .seasonIndex = 1, .mapIndex = 4, .stepIndex = 0}, "B1M02E05S01"},
        {{.legendary = true, .seasonIndex = 0, .mapIndex = 11, .stepIndex = 14}, "B0L01E12S15"},
        {{.bonusPage = true, .legendary = true, .seasonIndex = 9, .mapIndex = 0, .stepIndex = 98}, "B1L10E01S99"},
        // Two digits at least, not at most.
        {{.seasonIndex = 99, .mapIndex = 123, .stepIndex = 0}, "B0M100E124S01"},
    };
    for (const auto& [place, code] : cases) {
        EXPECT_EQ(levelCode(place), code);
    }
}

}
}
