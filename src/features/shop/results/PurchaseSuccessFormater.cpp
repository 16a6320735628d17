/*
 * Turns the outcome of a purchase into the success popup's title, description, picture and button
 * label. The constructor stores what is known and describe() picks one source: a bought-good
 * record, then a good, then an amount given by the caller, and with none of them the text of an
 * order under way. Goods with a delivery are described by what was credited, and what had to be
 * held back gets a sentence of its own. The helpers return an empty string when there is nothing
 * to say, and sentences() joins the rest.
 */
#include "features/shop/results/PurchaseSuccessFormater.h"

#include "domain/analytics/server/GenericServerEventTypes.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/shop/results/PackTexts.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Translate.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

using namespace VirtualGoodTypes;

constexpr int PICTURE_W = 510;
constexpr int PICTURE_H = 250;
/// The item ids of a bought-good record: gems paid by phone, and gems of the special promotion.
constexpr int RECORD_MOBILE_PAYMENT = 2;
constexpr int RECORD_SPECIAL_PROMOTION = 3;

Picto pictoFor(bool initiated) {
    return initiated ? Picto{"canvas_mb/mb_63_async", PICTURE_W, PICTURE_H}
                     : Picto{"generic_mb/mb_20_thankyou", PICTURE_W, PICTURE_H, false,
                             TamselConfig::instance().localizedImagesURL()};
}

// Direct gem offers, currency goods and the promotional types listed in the game data all share
// the gem wording.
bool isGemType(int type) {
    return type == PP_OFFER || type == VG_CURRENCY || StaticData::instance().global().isPpOfferPromoVg(type);
}

// The gems and the lives have sentences of their own, in which each language makes its words agree with them and
// with their number.
std::string addedGems(int amount) {
    // Zero or less gives no sentence, so a delivery that credited nothing does not claim "0 Gems
    // added".
    if (amount <= 0) {
        return "";
    }
    return amount == 1 ? Z_("%1\u00A0Gem added to your inventory!", amount)
                       : Z_("%1\u00A0Gems added to your inventory!", amount);
}

/// The boosters paid for while they were locked, which wait for their unlock.
std::string keptBoosters(const std::vector<MobileReward>& kept) {
    if (kept.empty()) {
        return "";
    }
    const std::string boosters = StarterPackPurchaseHelper::rewardsToString(kept);
    // Singular or plural follows the number of kept rewards, not the amounts inside them.
    return kept.size() == 1 ? Z_("%1 is kept for you until it unlocks.", boosters)
                            : Z_("%1 are kept for you until they unlock.", boosters);
}

/// The rewards less one of each that was kept.
std::vector<MobileReward> withoutKept(std::vector<MobileReward> rewards, const std::vector<MobileReward>& kept) {
    // Each kept reward cancels one equal entry, by type and value. Rewards A, A, B with A kept
    // leave A, B, so the copy that was handed out is still told. A kept reward without a match
    // changes nothing.
    for (const MobileReward& reward : kept) {
        const auto found = std::ranges::find_if(rewards, [&](const MobileReward& given) {
            return given.type() == reward.type() && given.value() == reward.value();
        });
        if (found != rewards.end()) {
            rewards.erase(found);
        }
    }
    return rewards;
}

// Adds the space just when both parts have text, so calls can be nested without stray spaces.
std::string sentences(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + " " + second;
}

bool severalLives(const BuyableProduct& product) {
    return product.displayAmountInt() > 1;
}

/// The rewards, with only as many gems as the balance took.
std::vector<MobileReward> withGemsCredited(const std::vector<MobileReward>& rewards, int credited) {
    // Gem entries merge into one that carries the credited total. With 100 gems, a booster and 50
    // gems, of which 120 were credited, the result is 120 gems and the booster.
    std::vector<MobileReward> taken;
    for (const MobileReward& reward : rewards) {
        if (reward.type() != MobileReward::TYPE_PP) {
            taken.push_back(reward);
        } else if (credited > 0) {
            // The exchange zeroes `credited`, so later gem entries fail the test above and are
            // dropped. With nothing credited, no gem entry is left at all.
            taken.emplace_back(MobileReward::TYPE_PP, std::exchange(credited, 0));
        }
    }
    return taken;
}

int countOf(const std::vector<MobileReward>& rewards, std::string_view type) {
    int count = 0;
    for (const MobileReward& reward : rewards) {
        // Items count one per entry, whatever their value; other types add up their values. Two
        // items and a reward of 3 lives give 2 for items and 3 for lives.
        count += reward.type() != type ? 0 : type == MobileReward::TYPE_ITEM ? 1 : reward.value();
    }
    return count;
}

/// The gems, boosters and lives among the rewards.
std::string deliveredContents(const std::vector<MobileReward>& rewards) {
    const int lives = countOf(rewards, MobileReward::TYPE_HP);
    const std::string contents = StarterPackPurchaseHelper::rewardsToString(rewards);
    if (lives <= 0) {
        return contents;
    }
    // The lives are worded here and put behind the other contents, as in "... + 3 Lives", or stand
    // alone when there are none.
    const std::string livesText = std::to_string(lives) + "\u00A0" + (lives > 1 ? _("Lives") : _("Life"));
    return contents.empty() ? livesText : contents + " + " + livesText;
}

/// What a delivery handed out, else, for a good credited without one, its rewards.
Delivery deliveryOf(const MobileBuyableItemInfo& info) {
    if (const auto& delivery = info.lastDelivery()) {
        return *delivery;
    }
    // Without a delivery, the gems count as fully credited, so the listed rewards are told in
    // full.
    const int gems = countOf(info.rewards(), MobileReward::TYPE_PP);
    return {.rewards = info.rewards(), .gems = gems, .creditedGems = gems};
}

/// A pack's title names the kinds of goods that it brought.
std::string packTitle(bool boosters, bool lives) {
    if (lives) {
        return boosters ? _("Gems, Boosters and Lives successfully added!") : _("Gems and Lives successfully added!");
    }
    return boosters ? _("Gems and Boosters successfully added!") : _("Gems successfully added!");
}

}

std::string PurchaseSuccessFormater::keptGems(int held) {
    if (held <= 0) {
        return "";
    }
    return held == 1 ? Z_("%1\u00A0Gem is kept for you and comes in as you spend Gems.", held)
                     : Z_("%1\u00A0Gems are kept for you and come in as you spend Gems.", held);
}

// The base class needs its picture before the members below are set, so the test of isInitiated()
// is repeated here on the arguments. Change both together, or picture and words will disagree.
PurchaseSuccessFormater::PurchaseSuccessFormater(const Ref<MobileBuyableItemInfo>& info, int ppTutoValueOverride,
                                                 const Ref<VirtualGoodBought>& vgBought, bool isNPP)
    : PictoLoaderFormater(pictoFor(!info && ppTutoValueOverride == NO_OVERRIDE && !vgBought)),
      _info(info),
      _ppTutoValueOverride(ppTutoValueOverride),
      _vgBought(vgBought),
      _isNPP(isNPP) {
    describe();
}

// True when the popup has no record, no good and no amount to tell of. _isNPP plays no part, so
// the promotion's follow-up counts as initiated too.
bool PurchaseSuccessFormater::isInitiated() const {
    return !_info && _ppTutoValueOverride == NO_OVERRIDE && !_vgBought;
}

std::string PurchaseSuccessFormater::buttonLabel() const {
    // On mobile the label is empty; elsewhere it depends on whether the order is still under way.
    if (TamselConfig::instance().isMobile()) {
        return "";
    }
    return isInitiated() ? _("Ok") : _("Continue");
}

void PurchaseSuccessFormater::describe() {
    // The order of the tests is the order of precedence. A record wins even when a good is given
    // as well, though the good can still supply the amount through getPpAmountFrom.
    if (_vgBought) {
        describeRecord();
    } else if (_info) {
        describeGood();
    } else if (_ppTutoValueOverride != NO_OVERRIDE) {
        _title = _("Success!");
        _description = addedGems(_ppTutoValueOverride);
    } else if (_isNPP) {
        _title = _("Follow-up: Special Game Promotion");
        _description =
            _("1- If you correctly followed Facebook's instructions, you will receive a confirmation message "
              "shortly (if not, please reload the game). 2 - If you closed the Special Game promotion "
              "window, don't panic, the offer is still available!");
    } else {
        _title = _("The transaction has been initiated");
        _description = _("Thank you. Your Gem order is being processed! You'll see a confirmation popup soon. If not, "
                         "please reload the game. If paying by mobile, please contact your service provider directly "
                         "if a problem occurs.");
    }
}

void PurchaseSuccessFormater::describeRecord() {
    const int type = _vgBought->virtualGoodtype();
    // An offer's own id is replaced by 1, so that it is not mistaken for one of the two record
    // codes below. An offer with id 3 thus gets the ordinary sentence, not the promotion's.
    const int itemId = type == PP_OFFER ? 1 : _vgBought->buyableItemId();
    if (!isGemType(type)) {
        _title = _("Success!");
    } else {
        _title = itemId == RECORD_SPECIAL_PROMOTION ? _("Gems successfully added!") : _("Gem purchase successful!");
    }
    if (itemId == RECORD_MOBILE_PAYMENT) {
        _description = Z_("%1\u00A0Gems, obtained via Mobile payment, successfully added to your inventory!",
                          _vgBought->ppSpent());
    } else if (itemId == RECORD_SPECIAL_PROMOTION) {
        _description =
            Z_("%1\u00A0Gems, from the Special Game Promotion, added to your inventory!", _vgBought->ppSpent());
    } else {
        _description = addedGems(getPpAmountFrom(_info, _vgBought));
    }
}

void PurchaseSuccessFormater::describeGood() {
    const int type = _info->type();
    const BuyableProduct& product = *_info->buyableProduct();
    if (isGemType(type)) {
        _title = _("Gem purchase successful!");
        // The gems that the balance could not hold come in later, as gems are spent.
        const auto& delivery = _info->lastDelivery();
        // With 60 gems credited and 40 held back, this says that 60 were added and that 40 are
        // kept. Without a delivery, the amount shown on the good is used.
        _description = delivery ? sentences(addedGems(delivery->creditedGems), keptGems(delivery->heldGems()))
                                : addedGems(getPpAmountFrom(_info));
    } else if (type == INVENTORY_ITEM) {
        _title = _("Booster purchase successful!");
        const auto item = StaticData::instance().itemInfos().getItemById(product.baseItemId());
        // The amount and the name come from the game data, found by the product's base item id. An
        // unknown item leaves the title without a description.
        _description = item ? Z_("%1\u00A0x\u00A0%2 added to your inventory!", item->amount(), item->label()) : "";
    } else if (type == HK) {
        // The purchase popup for lives sets this text just before it sends its request. The same
        // value, read as a number, chooses between "Life" and "Lives".
        const std::string amount = product.displayAmount.value_or("");
        _title = severalLives(product) ? Z_("%1\u00A0Lives successfully purchased!", amount)
                                       : Z_("%1\u00A0Life successfully purchased!", amount);
        _description = severalLives(product) ? Z_("%1\u00A0Lives added to your inventory!", amount)
                                             : Z_("%1\u00A0Life added to your inventory!", amount);
    } else if (type == P_PACK) {
        describePack();
    } else {
        _title = _("Success!");
    }
}

// A pack says what its own order handed out: the terms written for its sale, whenever its order arrives and whatever
// else is being sold meanwhile, or, for an order sold without them, the catalogue's row. Its gems are those that the
// balance took, and those that it could not hold are said to be kept, as are the boosters that wait for their unlock.
void PurchaseSuccessFormater::describePack() {
    // Needed for the name alone. If no pack is found, the sentence about the contents is left out,
    // but the title and the sentences on kept gems and boosters remain.
    const Ref<BoPack> pack = PackTexts::packOf(_info->buyableProduct()->baseItemId());
    const Delivery delivery = deliveryOf(*_info);
    // Kept boosters are taken out and the gems cut to those credited before the title is chosen,
    // so a pack whose boosters all wait for their unlock does not announce boosters as added.
    const auto rewards = withGemsCredited(withoutKept(delivery.rewards, delivery.kept), delivery.creditedGems);
    _title = packTitle(countOf(rewards, MobileReward::TYPE_ITEM) > 0, countOf(rewards, MobileReward::TYPE_HP) > 0);
    const std::string contents = deliveredContents(rewards);
    const std::string added =
        pack && !contents.empty() ? Z_("%1: %2 added to your inventory!", _(pack->packName()), contents) : "";
    // Joined in the order added, kept gems, kept boosters; empty parts leave no gap.
    _description = sentences(sentences(added, keptGems(delivery.heldGems())), keptBoosters(delivery.kept));
}

// Tries the good's display amount, then the record. An amount of 0 or less on the good counts as
// unknown and falls through to the record; with neither, the result is 0.
int PurchaseSuccessFormater::getPpAmountFrom(const Ref<MobileBuyableItemInfo>& info,
                                             const Ref<VirtualGoodBought>& vgBought) {
    if (info) {
        if (const int amount = info->buyableProduct()->displayAmountInt(); amount > 0) {
            return amount;
        }
    }
    if (!vgBought) {
        return 0;
    }
    if (vgBought->virtualGoodtype() == P_PACK) {
        const Ref<BoPack> pack = PackTexts::packOf(vgBought->buyableItemId());
        int gems = 0;
        // Adds up the pack's gem rewards and passes over the rest. An unknown pack is read as an
        // empty list and gives 0.
        for (const MobileReward& reward : pack ? pack->rewards() : std::vector<MobileReward>{}) {
            gems += reward.type() == MobileReward::TYPE_PP ? reward.value() : 0;
        }
        return gems;
    }
    if (vgBought->virtualGoodtype() == PP_OFFER) {
        int amount = 0;
        // Matches the record to an offer by base item id and takes the amount from its product.
        // The loop runs on after a match, so the last matching offer decides; with no match the
        // amount is 0.
        for (const auto& good : StaticData::instance().buyableModule()->getBuyableInfos(PP_OFFER)) {
            const BuyableProduct& product = *good->buyableProduct();
            if (product.hasBaseItemId() && product.baseItemId() == vgBought->buyableItemId()) {
                amount = product.displayAmountInt();
            }
        }
        return amount;
    }
    // For the remaining types the record itself carries the number of gems.
    return vgBought->ppSpent();
}

}
