#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/HpModel.h"
#include "domain/store/IBuyableModule.h"
#include "drive/Offers.h"
#include "drive/PlayerScene.h"
#include "drive/Protocol.h"
#include "drive/StepJump.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/rows/StarterRows.h"
#include "features/start/StartScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "support/Lookups.h"
#include "support/PhoneScenario.h"

#include <fmt/format.h>

#include <tuple>

namespace quarrow {
namespace {

constexpr const char* LANGUAGES[]{"en", "de", "es", "fr", "it", "nl", "pt"};
constexpr double WAIT_MS = 2000;
/// The pack of the starter gems.
constexpr int STARTER_GEMS = 25;

/// The starter gems' row: its second line, under "Starter pack!", names what comes with the gems, and a green "+"
/// follows it. Neither the room that the line is given nor the letters drawn in it may reach the "+", in any language.
void expectClearOfThePlus(const Ref<Sprite>& row) {
    const Look look = Look::take();
    const auto line = std::ranges::find_if(look.texts, [&](const Look::Element& text) {
        return text.name == "_tfFriend" && text.object && row->contains(text.object.get());
    });
    ASSERT_NE(line, look.texts.end()) << "The row shows no second line";
    const auto plus = line->object->parent()->childByName("_plus");
    ASSERT_TRUE(plus) << "The row has no \"+\"";
    const Rect box = referenceBounds(*plus);
    EXPECT_FALSE(referenceBounds(*line->object).intersects(box)) << "The room of \"" << line->text << "\"";
    EXPECT_FALSE(line->ink.intersects(box)) << "The letters of \"" << line->text << "\", " << line->ink.x << " to "
                                            << line->ink.right() << ", and the \"+\" from " << box.x;
}

Ref<ClassicMorePpMessageBox> bank() {
    return MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>();
}

DriverOptions optionsOf(LayoutKind layout, const char* language) {
    DriverOptions options = layout == LayoutKind::Phone ? phoneOptions() : Driver::defaults();
    options.game.language = language;
    return options;
}

/// The bank that a popup opens over itself for a good that the gems cannot pay, with the starter gems for that good in
/// its first row: a booster's on the tablet, and the lives' on the phone, which sells no booster from a popup.
class ShopStarterRowTest : public Scenario, public testing::WithParamInterface<std::tuple<LayoutKind, const char*>> {
protected:
    ShopStarterRowTest() : Scenario(optionsOf(std::get<0>(GetParam()), std::get<1>(GetParam()))) {}

    static bool phone() { return std::get<0>(GetParam()) == LayoutKind::Phone; }

    void ask(std::string_view command) {
        const Json answered = Json::parse(answer(game(), command));
        ASSERT_TRUE(answered.at("ok").get<bool>()) << command << ": " << answered.dump();
    }

    void openTheBankShortOfGems() {
        if (phone()) {
            game().launch();
            ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
            game().advance(WAIT_MS);
            skipGemsIntroduction();
            HpModel& lives = *bean<HpModel>("hpModel");
            while (lives.hp() > 0 && lives.startGame()) {
            }
            ASSERT_NO_FATAL_FAILURE(ask("offer lives"));
        } else {
            ASSERT_NO_FATAL_FAILURE(launchToStartScreen());
            ASSERT_NO_FATAL_FAILURE(ask("step 12"));
            ASSERT_NO_FATAL_FAILURE(ask("reach map"));
            ASSERT_NO_FATAL_FAILURE(ask("offer booster"));
        }
        game().advance(WAIT_MS);
        // The popup offers the starter gems in place of its price once the balance falls short of it.
        setGems(0);
        game().advance(WAIT_MS);
        tapButton(scene::shownAs("Special offer"));
        ASSERT_TRUE(game().advanceUntil([] { return bool(bank()); }));
        game().advance(WAIT_MS);
        ASSERT_TRUE(bank()->starterGemRow) << "The bank shows no starter gems";
    }
};

TEST_P(ShopStarterRowTest, TheSecondLineKeepsClearOfThePlusInTheBank) {
    ASSERT_NO_FATAL_FAILURE(openTheBankShortOfGems());
    expectClearOfThePlus(bank()->starterGemRow);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShopStarterRowTest,
                         testing::Combine(testing::Values(LayoutKind::Tablet, LayoutKind::Phone),
                                          testing::ValuesIn(LANGUAGES)),
                         [](const auto& info) {
                             return fmt::format("{}_{}",
                                                std::get<0>(info.param) == LayoutKind::Phone ? "phone" : "tablet",
                                                std::get<1>(info.param));
                         });

/// The starter gems' row for every good that they can come with, laid out on its own over the start screen.
class ShopStarterRowsTest : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    ShopStarterRowsTest() : Scenario(optionsOf(LayoutKind::Tablet, GetParam())) {}
};

TEST_P(ShopStarterRowsTest, TheSecondLineOfEveryGoodKeepsClearOfThePlus) {
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<StartScreen>()); }));
    const IBuyableModule& goods = *StaticData::instance().buyableModule();
    const Ref<BoPack> starterGems = StaticData::instance().packs().getPackById(STARTER_GEMS);
    for (const int type : {VirtualGoodTypes::HK, VirtualGoodTypes::CONTINUE, VirtualGoodTypes::INVENTORY_ITEM}) {
        for (const auto& good : goods.getBuyableInfos(type)) {
            const auto row = settingsContext().nativeStage->addChild(make<StarterOfferRow>(starterGems, good));
            row->setPosition(232, 100);
            game().advance(100);
            SCOPED_TRACE(good->buyableProduct()->productId());
            expectClearOfThePlus(row);
            row->removeFromParent();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShopStarterRowsTest, testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return std::string(info.param); });

}
}
