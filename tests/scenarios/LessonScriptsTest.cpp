/*
 * Checks the tutorial catalogue after start-up against fixed values, without playing a lesson.
 * Scripts and stage ids are read from the engine, while the tables of hints, swipes and texts come
 * from `TutorialData`. A change to the catalogue's order, size or sharing of steps therefore shows
 * up here as a changed number or object.
 */
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/lessons/TutorialData.h"
#include "lumo/utils/System.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

/// The catalogue as the engine registers it at start-up.
class LessonScriptsTest : public Scenario {
protected:
    // The scripts are registered during start-up, so the game has to be launched before the engine
    // can answer.
    void SetUp() override { launchToStartScreen(); }
    static TutorialController& engine() { return TutorialController::instance(); }
    static TutorialData& data() { return TutorialData::install(); }
};

// The stage ids count every registered name, those of the phone and web editions too, so each script keeps its place.
TEST_F(LessonScriptsTest, TheStagesAreNumberedInRegistrationOrder) {
    // A sample with gaps: "1105_3376_teach" is 6 and "1105_3376_end" is 8, so 7 belongs to a name
    // not listed here. A name registered in the middle moves each later id up by one: one more
    // before "map_start" would turn its 29 into 30.
    const std::vector<std::pair<std::string, unsigned>> stages{
        {"1105_3376_start", 5},
        {"1105_3376_teach", 6},
        {"1105_3376_end", 8},
        {"1082_3626_cross", 12},
        {"1082_3626_tool", 13},
        {"1082_3626_teach_02", 14},
        {"1082_3626_end", 16},
        {"1120_3631_start", 17},
        {"7135_3664_end", 28},
        {"map_start", 29},
        {"map_free", 30},
        {"trap_hint", 34},
        {"poison_hint", 38},
        {"doober_dooberhint", 42},
        {"startergems_end", 47},
        {"ppIntro_start", 48},
        {"smart_ool_more", 53},
        {"ool_lives", 57},
        {"ool_refill", 58},
        {"ool_ask", 60},
        {"ool_end", 62},
        {"freepp_hint", 64},
        {"freepprow_offer", 68},
        {"freepprow_smart_offer", 72},
        {"booster_15_start", 75},
        {"booster_13_skip", 88},
        {"booster_76_end", 95},
        {"booster_15_smart_start", 96},
        {"booster_76_smart_end", 113},
        {"page_end", 116},
        {"legpitch_b1_start", 119},
        {"legpitch_end", 123},
        {"legpitchmob_a1_map", 125},
        {"legpitchmob_d1_map", 128},
        {"legpitchmob_end", 130},
    };
    for (const auto& [name, id] : stages) {
        EXPECT_EQ(engine().stageId(name), id) << name;
    }
    EXPECT_EQ(data().gridScripts().size(), 5u);
    EXPECT_EQ(data().commonScripts().size(), 27u);
}

TEST_F(LessonScriptsTest, TheLessonsAreShapedAsTheTutorialPlaysThem) {
    const Ref<TutorialScript> ool = engine().script("ool");
    ASSERT_TRUE(ool);
    std::vector<std::string> labels;
    for (const Ref<TutorialStep>& step : ool->steps()) {
        // A step without a label would show up as an empty entry, so the comparison below also
        // fails on an extra unnamed step.
        labels.push_back(step->label().value_or(""));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"lives", "more", "ask"}));

    // The first grid with traps plays under four ids with the very same steps.
    const Ref<TutorialScript> traps = engine().script("1105_3376");
    ASSERT_TRUE(traps);
    // Compares addresses: the two scripts must share one list of steps, and an equal copy would
    // fail.
    EXPECT_EQ(&engine().script("1120_3631")->steps(), &traps->steps());
    EXPECT_TRUE(traps->steps().front()->free());
    EXPECT_TRUE(traps->mistakeCases() && traps->mistakeCases()->front()->isContextual());

    const Ref<TutorialScript> page = engine().script("page");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->steps().front()->delay(), 0u);
    EXPECT_FALSE(page->steps().front()->skipable());
    EXPECT_TRUE(engine().script("legpitchmob")->multiScreen());
    EXPECT_EQ(engine().script("booster_15")->steps().size(), 2u);
    EXPECT_EQ(engine().script("booster_74")->steps().size(), 1u);

    // The gems lesson names the gems that it gives.
    const Ref<TutorialStep> gems = engine().script("freepp")->steps().front();
    // The message takes its number from this parameter, so it has to be set before the text is
    // read.
    gems->updateMessageParam({25});
    // A non-breaking space joins the number and the word; a message with a plain space there would
    // not match.
    EXPECT_THAT(gems->message(), testing::HasSubstr("25\u00A0gems"));
}

TEST_F(LessonScriptsTest, TheGridTablesAnswerForTheTutorialMap) {
    EXPECT_EQ(data().hintDirection("1101_3561"), "h");
    EXPECT_EQ(data().hintDirection("1120_3631"), "v");
    EXPECT_EQ(data().hintDirection("1105_3376"), "");
    // Has to hold before the next line dereferences the result.
    ASSERT_TRUE(data().swipeCells("1124_3637"));
    EXPECT_EQ(data().swipeCells("1124_3637")->size(), 10u);
    EXPECT_EQ(*data().swipeCells("1102_3571"), TutorialData::rows(1, 2));
    // A grid without swipe cells gives an empty result, even though its neighbour "1102_3571" has
    // some.
    EXPECT_FALSE(data().swipeCells("1102_3570"));

    // Gives the number of entries in a table and how many of them have a text. An entry may be
    // present but empty: the smart series below has 39 entries and 34 texts, so five are empty.
    const auto count = [&](std::size_t table) {
        std::size_t texts = 0;
        for (const auto& [key, text] : data().wordings().at(table)) {
            texts += !text.empty();
        }
        return std::pair{data().wordings().at(table).size(), texts};
    };
    // On a device, the desktop tip of the last step is gone from both series.
    const std::size_t tips = System::isMobile() ? 39 : 40;
    EXPECT_EQ(count(TutorialData::WORDINGS_V10), (std::pair{tips, tips}));
    EXPECT_EQ(count(TutorialData::WORDINGS_V11), (std::pair{tips, tips}));
    // This is the entry that makes the difference between 40 and 39: its lookup gives null on a
    // device and a text elsewhere.
    EXPECT_EQ(data().wording(TutorialData::WORDINGS_V10, "1110_3392") == nullptr, System::isMobile());
    EXPECT_EQ(count(TutorialData::WORDINGS_SMART), (std::pair<std::size_t, std::size_t>{39, 34}));
    // Only the number of entries is fixed for this series, not how many have a text.
    EXPECT_EQ(count(TutorialData::WORDINGS_SMART_ALT).first, 27u);
    // The pointers are dereferenced to compare the texts themselves: the two series use the same
    // wording under different grid ids.
    EXPECT_EQ(*data().wording(TutorialData::WORDINGS_V11, "1120_3629"),
              *data().wording(TutorialData::WORDINGS_V10, "1105_3374"));
    EXPECT_EQ(*data().wording(TutorialData::WORDINGS_V10, "1102_3571"), data().swipeWording());
    EXPECT_FALSE(data().wording(TutorialData::WORDINGS_V10, "1105_3376"));
}

}
}
