#pragma once

#include "domain/gamedata/BaseItemInfo.h"
#include "features/gridflow/ShieldedSprite.h"
#include "platform/library/Clip.h"

namespace quarrow::inline features {

/// The treasure of a lost step: an empty frame, or the treasure itself when an earlier play won it. It comes in as soon
/// as it is made.
class MissedTreasurePanel final : public ShieldedSprite {
public:
    MissedTreasurePanel(const ShieldFunction& shield, const Ref<BaseItemInfo>& treasure, bool owned)
        : ShieldedSprite(nullptr, shield), _treasure(treasure), _owned(owned) {}

private:
    void construct() override;
    Ref<Clip> createOwnedFrame();

    Ref<BaseItemInfo> _treasure;
    bool _owned;
};

}
