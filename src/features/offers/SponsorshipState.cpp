/*
 * Works out the reward pack for invitations and writes the texts that announce it. usePackNormal()
 * decides whether the pack applies, packId() turns that into an id and pack() looks it up; the
 * static helpers then draw gems and boosters out of the pack for the texts. No result is stored
 * here, so the texts follow the player's progress from one call to the next. getMcDescription()
 * differs in that it works from an id handed to it.
 */
#include "features/offers/SponsorshipState.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/i18n/Units.h"
#include "lumo/utils/System.h"

#include <map>

namespace quarrow::inline features {

SponsorshipState::SponsorshipState(const Ref<ProgressController>& progress, const Ref<CanvasUserInfo>& userInfo)
    : _progress(progress), _userInfo(userInfo) {}

bool SponsorshipState::usePackNormal() const {
    // The null test precedes the booster count, so without a progress controller the pack does not
    // apply.
    return TutorialState::EoFUE() && _progress && _progress->numLockedBoosters() == 0;
}

int SponsorshipState::packId() const {
    return usePackNormal() ? StaticData::instance().global().sponsorshipRewardPackId() : -1;
}

// When the lookup finds nothing, the titles name gems only and the amounts in the descriptions
// read 0.
Ref<BoPack> SponsorshipState::pack() const {
    return StaticData::instance().rewardPacks().getPackById(packId());
}

// Empty for a null pack and for one without gems. Gem rewards of 5 and then 10 give 10, not their
// sum.
std::optional<MobileReward> SponsorshipState::packToPpReward(const Ref<BoPack>& pack) {
    if (!pack) {
        return std::nullopt;
    }
    std::optional<MobileReward> last;
    int count = 0;
    for (const MobileReward& reward : pack->rewards()) {
        if (reward.type() == MobileReward::TYPE_PP) {
            last = reward;
            ++count;
        }
    }
    if (count > 1) {
        warning("Sponsorchip reward contains more than one PP reward!");
    }
    return last;
}

std::vector<MobileReward> SponsorshipState::packToBoosterReward(const Ref<BoPack>& pack) {
    std::vector<MobileReward> boosters;
    if (!pack) {
        return boosters;
    }
    for (const MobileReward& reward : pack->rewards()) {
        // The value of an item reward is an item id. Rewards of other types skip the lookup, as
        // their value means something else, such as a number of gems.
        const Ref<BaseItemInfo> item = reward.type() == MobileReward::TYPE_ITEM
                                           ? StaticData::instance().itemInfos().getItemById(reward.value())
                                           : nullptr;
        // An id that the game data lacks is dropped here, as is an item of another type.
        if (item && item->type() == ItemInfoTypes::INVENTORY_ITEM) {
            boosters.push_back(reward);
        }
    }
    return boosters;
}

int SponsorshipState::getBoosterDuplicateCount(const std::vector<MobileReward>& rewards) {
    std::map<int, int> counts;
    int most = 0;
    for (const MobileReward& reward : rewards) {
        if (reward.type() == MobileReward::TYPE_ITEM) {
            // Keeps the highest count met so far: ids 7, 9, 7 count 1, 1, 2 and give 2. An empty
            // list gives 0.
            most = std::max(most, ++counts[reward.value()]);
        }
    }
    return most;
}

bool SponsorshipState::hasBoosters() const {
    return !packToBoosterReward(pack()).empty();
}

std::string SponsorshipState::mcTitle() const {
    return hasBoosters() ? _("Free Gems and Boosters!") : _("Free Gems!");
}

std::string SponsorshipState::getMcDescription(const std::string& userName, int id) const {
    // The id may belong to either list. The ordinary packs are searched first and win if both hold
    // it.
    Ref<BoPack> found = StaticData::instance().packs().getPackById(id);
    if (!found) {
        found = StaticData::instance().rewardPacks().getPackById(id);
    }
    if (!found) {
        warning("no pack found for pack id:" + std::to_string(id));
        return Z_("%1 accepted your invitation!", userName);
    }
    const std::optional<MobileReward> gems = packToPpReward(found);
    if (!gems) {
        // Without gems the message names no amounts at all, even when the pack holds boosters.
        warning("no pp reward found for pack id:" + std::to_string(id));
        return Z_("%1 accepted your invitation!", userName);
    }
    const int boosters = getBoosterDuplicateCount(packToBoosterReward(found));
    // The no-break spaces keep each number on the same line as its noun.
    return boosters > 0 ? Z_("%1 accepted your invitation! Here are %2\u00A0Gems and %3\u00A0Boosters for you.",
                             userName, gems->value(), boosters)
                        : Z_("%1 accepted your invitation! Here are %2\u00A0Gems for you.", userName, gems->value());
}

std::string SponsorshipState::inviteTitle() const {
    return hasBoosters() ? _("Invite friends and win Gems and Boosters!") : _("Invite friends and win Gems!");
}

std::string SponsorshipState::inviteDescription() const {
    const std::optional<MobileReward> gems = packToPpReward(pack());
    return Z_("Get %1\u00A0Gems for each friend who joins %{game_name}!", gems ? gems->value() : 0,
              NamedArgs{{"game_name", Units::localesObj().book_name}});
}

std::string SponsorshipState::landingTitle() const {
    return inviteTitle();
}

std::string SponsorshipState::landingDescription() const {
    const std::optional<MobileReward> gems = packToPpReward(pack());
    return System::isMobile() ? Z_("Tap to invite your friends: you get %1\u00A0Gems for each one who joins!",
                                   gems ? gems->value() : 0)
                              : Z_("Click to invite your friends: you get %1\u00A0Gems for each one who joins!",
                                   gems ? gems->value() : 0);
}

}
