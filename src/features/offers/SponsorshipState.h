#pragma once

#include "domain/economy/MobileReward.h"
#include "platform/core/Object.h"

#include <optional>

namespace quarrow::inline domain {
class BoPack;
class CanvasUserInfo;
class ProgressController;
}

namespace quarrow::inline features {

/// The reward pack of the invitations to friends: whether it applies, what it holds, and how its invitations read.
/// The tablet only computes whether it applies.
class SponsorshipState : public Object {
public:
    SponsorshipState(const Ref<ProgressController>& progress, const Ref<CanvasUserInfo>& userInfo);

    /// The first-use period is over and no booster is left to unlock.
    bool usePackNormal() const;
    /// -1 unless the pack applies.
    int packId() const;
    Ref<BoPack> pack() const;

    /// The last gem reward; warns when there are several.
    static std::optional<MobileReward> packToPpReward(const Ref<BoPack>& pack);
    static std::vector<MobileReward> packToBoosterReward(const Ref<BoPack>& pack);
    /// The most rewards that share one item id.
    static int getBoosterDuplicateCount(const std::vector<MobileReward>& rewards);

    std::string mcTitle() const;
    std::string getMcDescription(const std::string& userName, int packId) const;
    std::string inviteTitle() const;
    std::string inviteDescription() const;
    std::string landingTitle() const;
    std::string landingDescription() const;

private:
    bool hasBoosters() const;

    Ref<ProgressController> _progress;
    Ref<CanvasUserInfo> _userInfo;
};

}
