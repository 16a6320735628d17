/*
 * Checks how prices are read from JSON, combined, multiplied by an amount and turned into text,
 * and how money is formatted and looked up by currency. Prices come either from PriceFactory, with
 * the keys that the fixture registers, or straight from make. The Wallet double answers for the
 * player's funds and records which prices it is asked to top up. Product ids are tested here too,
 * and they depend on the order of the calls.
 */
#include "domain/economy/CompositePrice.h"
#include "domain/economy/CurrencyHelper.h"
#include "domain/economy/CurrencyPrice.h"
#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/PriceFactory.h"
#include "domain/economy/ProductId.h"
#include "domain/economy/SimplePrice.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PriceTest : public FrameworkTest {
protected:
    // Both keys build a PpPrice, so className() doesn't tell them apart. The key gp stays
    // unregistered, and the unknown type cases below rely on that.
    PriceTest() {
        PriceFactory::instance().registerSimplePrice<PpPrice>("pp");
        PriceFactory::instance().registerSimplePrice<PpPrice>("free");
    }

    static Ref<Price> parse(const char* text) { return PriceFactory::instance().parseJsonObj(Json::parse(text)); }
};

// Holds 3 of every currency and notes the type of each price offered to it, in call order, with a
// space after each.
struct Wallet : IUserInfoProxy {
    int valueFromPrice(const Price& /*price*/) const override { return 3; }
    void invokeAddCurrency(const Price& price) override { offered += price.type() + " "; }

    std::string offered;
};

TEST_F(PriceTest, ReadsTheGrammar) {
    struct Case {
        const char* text;
        const char* kind;
        const char* label;
    };
    // Empty lists are dropped and a single price left over is unwrapped, so the second row gives a
    // plain PpPrice, with 5.9 cut to 5. An object with several keys means all of them, a list with
    // several prices means one of them. A negative amount becomes 2147483647, the largest 32-bit
    // int, and so can't be had cheaply.
    for (const auto& [text, kind, label] : {Case{"[[], [[]]]", "FreePrice", ""},
                                            {R"([[], [], {"pp": 5.9}])", "PpPrice", "5"},
                                            {R"({"free": 0})", "PpPrice", ""},
                                            {R"({"pp": 5, "other": 1})", "ConjunctivePrice", "5"},
                                            {R"([{"pp": 5}, {"pp": 7}])", "DisjunctivePrice", "5 or 7"},
                                            {R"({"pp": -5})", "PpPrice", "2147483647"}}) {
        EXPECT_EQ(parse(text)->className(), kind) << text;
        EXPECT_EQ(parse(text)->label(), label) << text;
    }
    EXPECT_EQ(parse(R"([{"pp": 9}])")->longLabel(), "9 ");
    // An unknown type on its own gives null, whereas the next test shows that it throws beside
    // another price.
    EXPECT_FALSE(parse(R"({"gp": 3})"));
}

TEST_F(PriceTest, RefusesWhatIsNotAPrice) {
    for (const auto& [text, message] : {std::pair{"null", "invalid data"},
                                        {"{}", "unknown price condition"},
                                        {R"({"pp": [1]})", "unknown price condition"},
                                        {R"({"pp": 5, "gp": 3})", "Unknown price type!"},
                                        {R"([{"pp": 5}, {"gp": 3}])", "Unknown price type!"}}) {
        EXPECT_THAT([text = text] { parse(text); }, ThrowsMessage<std::exception>(HasSubstr(message))) << text;
    }
    // The string is matched as a whole here, not as a part of the message.
    EXPECT_THAT([] { PriceFactory::instance().registerSimplePrice<GpPrice>("pp"); },
                ThrowsMessage<std::exception>("class GpPrice already registered at key pp"));
}

TEST_F(PriceTest, SeveralUnitsNeedARatio) {
    const Ref<Price> gems = make<PpPrice>(4);
    gems->setAmountToBuy(3);
    // A negative amount is ignored, so the price stays at 3 units of 4, which makes 12.
    gems->setAmountToBuy(-1);
    EXPECT_EQ(gems->strValue(), "12");
    EXPECT_EQ(gems->amountToBuy(), 3);
    // The clone gives the price of a single unit again.
    EXPECT_EQ(gems->clone()->value(), 4);

    const Ref<Price> lives = make<HpPrice>(2);
    // This price can't be multiplied: the amount is reported as a problem and the label still
    // shows 2.
    lives->setAmountToBuy(3);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("amount > 1 should be reserved")));
    EXPECT_EQ(lives->label(), "2 Life");
}

TEST_F(PriceTest, CompositesCheckTheirComponents) {
    Wallet wallet;
    const auto all =
        make<ConjunctivePrice>(std::vector<Ref<Price>>{make<GpPrice>(3), make<HpPrice>(5), make<PpPrice>(4)});
    EXPECT_FALSE(all->checkCurrency(wallet, true));
    // With 3 of each currency, hp lacks 5 - 3 = 2 and pp lacks 4 - 3 = 1, yet only hp is listed as
    // an error. The label below names both, and gp, which is just covered, appears in neither.
    EXPECT_THAT(all->priceErrors(), ElementsAre("hplow"));
    EXPECT_EQ(all->getLowCurrencyLabel(wallet), "2 more Lives and 1 more ");
    // A sum over different currencies has no meaning as one number, so value() throws.
    EXPECT_THROW((void)all->value(), std::logic_error);

    const auto either = make<DisjunctivePrice>(std::vector<Ref<Price>>{make<PpPrice>(2), all});
    // One affordable alternative is enough, here the 2 pp.
    EXPECT_TRUE(either->checkCurrency(wallet, true));
    // Extraction looks at the selected alternative only. That is the plain pp price until index 1
    // is selected, after which the search also goes down into the conjunctive price.
    EXPECT_FALSE(HpPrice::extractHpPrice(either));
    either->setSelectedCondition(1);
    EXPECT_EQ(PpPrice::extractPpPrice(either)->value(), 4);
    either->invokeAddCurrency(wallet);
    // Only the currencies that fall short are offered, in the order of the components.
    EXPECT_EQ(wallet.offered, "hp pp ");
    either->resetErrors();
    EXPECT_TRUE(either->priceErrors().empty());
    EXPECT_EQ(either->toObject().dump(), R"({"0":{"pp":2},"1":{"gp":3,"hp":5,"pp":4}})");
}

TEST_F(PriceTest, SeveralUnitsAreSoldWithoutPromotionAndAGoodCostsOne) {
    const auto price = ItemPrice::fromObject(Json::parse(R"({"price": [{"pp": 8}], "original_price": [{"pp": 10}]})"));
    const auto good = make<GenericVirtualGood>(7, price, "");
    EXPECT_TRUE(good->isPromo());
    EXPECT_TRUE(good->usePP());
    EXPECT_FALSE(good->useGP());

    price->setAmountToBuy(2);
    // Several units are charged at the original price: 2 * 10 = 20, not 2 * 8 = 16.
    EXPECT_EQ(price->price()->value(), 20);
    // The good hands out a clone for one unit at the original price, whatever amount is set on the
    // shared price object.
    EXPECT_EQ(good->itemPriceClone()->price()->value(), 10);
    EXPECT_EQ(good->itemPriceClone()->amountToBuy(), 1);
    price->resetPromo();
    // Although the amount was 2, resetPromo() leaves the original price of one unit.
    EXPECT_EQ(price->price()->value(), 10);
    EXPECT_FALSE(make<GenericVirtualGood>(7, nullptr, "")->itemPriceClone());
}

TEST_F(PriceTest, AFamilyKeepsOneProductId) {
    EXPECT_EQ(createProductId(27, 5), "27_5");
    // Asking for the family id changes later answers: from here on, every item of family 27 tested
    // shares the id 27, while family 7 keeps separate ids. The order of these calls therefore
    // matters.
    EXPECT_EQ(createProductId(27, FAMILY_ITEM_ID), "27");
    EXPECT_EQ(createProductId(27, 5), "27");
    EXPECT_EQ(createProductId(7, 15), "7_15");
}

TEST_F(PriceTest, FormatsMoney) {
    using namespace CurrencyHelper;
    EXPECT_EQ(formatCurrency(4.99, "usd"), "&#36; 4.99");
    // With both flags set, the whole amount has no decimals and no space before the symbol.
    EXPECT_EQ(formatCurrency(5, "EUR", true, true), "5&#8364;");
    EXPECT_EQ(formatCurrency(3, "ars"), "3.00 ARS");
    EXPECT_EQ(formatBankRow("4.99 usd", "USD"), "&#36; 4.99");
    EXPECT_EQ(formatBankRow("4.99", ""), "4.99 ");
    // Text that doesn't begin with a number comes back unchanged.
    EXPECT_EQ(formatBankRow("R$ 4.99", "BRL"), "R$ 4.99");
    EXPECT_EQ(formatBankRow("", "USD"), "");
}

TEST_F(PriceTest, MoneyPricesFallBackOnDollars) {
    const auto prices = CurrencyPrice::fromObject(Json::parse(R"({"USD": "5.00", "EUR": "", "GBP": "n/a", "cad": 7})"));
    // An empty EUR entry still counts as a known currency, but its value is taken from USD. GBP,
    // whose text is no number, is not known at all.
    EXPECT_TRUE(prices.hasCurrency("eur"));
    EXPECT_FALSE(prices.hasCurrency("GBP"));
    EXPECT_EQ(prices.valueFrom("EUR"), 5);
    EXPECT_EQ(prices.valueFrom("CAD"), 7);
    EXPECT_EQ(prices.strFrom("", true, true), "5");
    // Without a USD price there is nothing to fall back on, so the result is empty.
    EXPECT_FALSE(CurrencyPrice().strFrom("eur"));
}

}
}
