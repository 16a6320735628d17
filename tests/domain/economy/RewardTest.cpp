/*
 * Checks how rewards are read from the many JSON shapes in use, and how the numeric types of the
 * game data are translated into the named ones. Bad input mostly gives a reward with a neutral
 * value plus a logged problem, so the tests compare both through expectWarning().
 */
#include "domain/economy/MobileRewardFactory.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RewardTest : public FrameworkTest {
protected:
    // Null means that no problem may have been logged; otherwise there must be exactly one. Taking
    // the problems also empties the list, so each call judges only what happened since the last
    // one.
    void expectWarning(const char* text) {
        if (text == nullptr) {
            EXPECT_THAT(takeProblems(), testing::IsEmpty());
        } else {
            EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(text)));
        }
    }
};

TEST_F(RewardTest, ReadsAValueFromEveryShape) {
    struct Case {
        const char* type;
        const char* raw;
        int value;
        const char* warning = nullptr;
    };
    // An id wins over item_ids, an empty list gives -1, and fractions are cut inside an object but
    // refused as a bare number.
    const std::vector<Case> cases{
        {"pp", "25", 25},
        {"pp", R"("12 gems")", 12},
        {"pp", R"({"min": 5, "max": 5})", 5},
        {"item", R"({"id": 15, "item_ids": [16]})", 15},
        {"item_weighted", R"({"params": [{"item_id": 16}, 15]})", 16, "Multi item reward"},
        {"item", R"({"item_ids": []})", -1},
        {"pack", R"({"pack_id": 9})", 9},
        {"pack", "{}", 0, "Missing key [pack_id]"},
        {"pp", R"({"type": "pp", "value": 10.9})", 10},
        {"hp", R"({"type": "pp", "value": 10})", 0, "Unable to parse reward - type: hp"},
        {"pp", "2.5", 0, "Unable to parse reward"},
    };
    for (const auto& [type, raw, value, warning] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(MobileReward::fromObject(Json::parse(raw), type).value(), value);
        expectWarning(warning);
    }
    EXPECT_EQ(MobileReward::fromObject(Json::parse(R"({"saga_id": 3, "from": "Ann"})"), "key").from(), "Ann");
}

TEST_F(RewardTest, DrawsFromTheWholeRange) {
    std::set<int> values;
    // Both ends belong to the range. With three equally likely values, 100 draws miss one of them
    // with a chance of about 1 in 10^17.
    for (int draw = 0; draw < 100; ++draw) {
        values.insert(MobileReward::fromObject({{"min", 5}, {"max", 7}}, "hp").value());
    }
    EXPECT_THAT(values, ElementsAre(5, 6, 7));
    MobileReward::fromObject({{"min", 5}, {"max", 7}}, "pp");
    expectWarning("dynamic PP reward");
}

TEST_F(RewardTest, TranslatesTheTypesOfTheGameData) {
    const auto read = [](const char* text) { return CanvasTypeToMobileReward::fromCanvasObject(Json::parse(text)); };
    EXPECT_EQ(read(R"({"type": 0, "value": 2})")->toString(), "2 hp");
    EXPECT_EQ(read(R"({"type": "pp", "value": 5})")->toString(), "5 pp");
    // A reward worth nothing gives null instead of an object.
    EXPECT_FALSE(read(R"({"type": 2, "value": 0})"));

    const auto booster = read(R"({"type": 4, "value": 1, "params": {"id": 15, "quantity": 2}})");
    EXPECT_EQ(booster->toString(), "15 item");
    // The item id becomes the value of the reward, so the quantity is kept apart in the item.
    EXPECT_EQ(booster->item()->quantity, 2);

    EXPECT_EQ(read(R"({"type": 7, "value": 1})")->type(), "");
    expectWarning("does not support 7");
    read(R"({"value": 1})");
    expectWarning("Invalid object type");
}

}
}
