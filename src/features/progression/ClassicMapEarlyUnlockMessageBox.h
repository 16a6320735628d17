#pragma once

#include "features/progression/GemPurchaseMessageBox.h"

namespace quarrow::inline domain {
class BoMap;
}

namespace quarrow::inline features {

/// The base of the popups that sell the opening of one map.
class ClassicBaseCardUnlockConditionMessageBox : public GemPurchaseMessageBox {
protected:
    ClassicBaseCardUnlockConditionMessageBox(const Ref<BoMap>& map, int virtualGoodType,
                                             const Ref<BaseContentFormater>& formater);

    Ref<BoMap> _map;
};

/// Says when a map opens and, if the player is `ready` for it, offers it at once for gems.
class ClassicMapEarlyUnlockMessageBox final : public ClassicBaseCardUnlockConditionMessageBox {
public:
    explicit ClassicMapEarlyUnlockMessageBox(const Ref<BoMap>& map, bool ready = true);

    /// When the map of that label opens, in universal time, and how many days are left until then.
    static std::string openingText(std::string_view label, double opensAt);

private:
    void onPostBuildButtons() override;
    void buy();
    void onBought();

    bool _ready;
};

}
